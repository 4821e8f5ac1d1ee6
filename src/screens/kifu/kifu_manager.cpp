/*
 * Loads the chosen record and shows its title and progress. Its text and the number of moves shown
 * are static, so they outlive the scene; GameManager's AfterMode and KifuMode decide whether
 * OnCreate keeps that position, resets it or switches the object off.
 */
#include "screens/kifu/kifu_manager.h"

#include <fmt/core.h>

#include "screens/kifu/record_stepper.h"
#include "screens/play/board/openings.h"
#include "screens/play/flow/game_manager.h"

void KifuManager::Open(std::string kifuData) {
  staticKifuData = std::move(kifuData);
  playTurn = 0;
}

void KifuManager::KifuSet(const std::string& kifuData) {
  LoadKifu& loadKifu = *Owner().Get<LoadKifu>();
  loadKifu.LoadKifuData(kifuData);
  kifuList = loadKifu.GetKifuList();
  // A position past the end is pulled back: 40 in a record of 30 moves becomes 30.
  playTurn = std::min(playTurn, GetKifuCount());
  // The texts below exist only in the replay scene.
  if (GameManager::AfterMode) return;

  const bool isPerson = loadKifu.GetKifuOpponent() == "1";
  opponentText->text = isPerson ? "Player" : "CPU";
  levelText->text = fmt::format("Level {}", loadKifu.ShownLevel());
  titleText->text = isPerson ? opponentText->text : opponentText->text + " · " + levelText->text;
}

void KifuManager::AfterPlayButton() { GameManager::AfterMode = true; }

void KifuManager::OnCreate() {
  if (!GameManager::Instance() || GameManager::AfterMode) return Init();
  Owner().SetActive(false);
}

void KifuManager::Init() {
  isBlackTurn = true;
  // A continued game returns here with playTurn untouched, so it starts from the position shown.
  if (GameManager::AfterMode || GameManager::KifuMode) return;
  GameManager::KifuMode = true;
  playTurn = 0;
}

void KifuManager::OnStart() {
  KifuSet(staticKifuData);
  Owner().Get<RecordStepper>()->SetAfterMode();
}

void KifuManager::OnFrame() {
  if (GameManager::AfterMode || !afterPlayCover) return;
  countText->text = fmt::format("{}/{}", playTurn, GetKifuCount());
  // There is a game to play only once the opening is made, and before the last stone.
  afterPlayCover->SetActive(playTurn < Openings::StoneCount || playTurn >= GetKifuCount());
}

KifuManager& AddKifuManager() {
  engine::Object& object = engine::Object::Create("KifuManager");
  // KifuSet and OnStart fetch these two from the object unchecked.
  object.Add<LoadKifu>();
  object.Add<RecordStepper>();
  return object.Add<KifuManager>();
}
