/*
 * Gives the fuzzer one function for each kind of text that reaches the program from outside. A
 * function parses the text, returns false if it is refused in the way its format allows, and
 * otherwise writes the value and reads it back or passes it to the code that uses it in the game.
 * Broken promises are thrown by Require and leave the function as faults. Readers pairs the
 * functions with sound seeds, several of them made by the program's own writers, assets and local
 * server.
 */
#include "fuzz/readers.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ads/ad_manager.h"
#include "ads/legacy/ad_manager.h"
#include "ads/legacy/ad_table_text.h"
#include "app/start/ad_placements.h"
#include "core/players/levels.h"
#include "core/puzzles/puzzle.h"
#include "core/rules/board_util.h"
#include "core/rules/move_analysis.h"
#include "core/search/checkmate_explorer.h"
#include "core/text/kifu_record.h"
#include "engine/draw/compositor.h"
#include "engine/engine.h"
#include "engine/runtime/fault.h"
#include "framework/cipher/security_custom.h"
#include "framework/helpers/hyphenation_jpn.h"
#include "framework/helpers/xml_object.h"
#include "framework/web/user/user_manager.h"
#include "online/campaigns/achieve_service.h"
#include "online/campaigns/incentive_service.h"
#include "online/install/install_referrer.h"
#include "online/match/mini_game_data.h"
#include "online/scores/score_services.h"
#include "online/service/main_table.h"
#include "platform/http/web_address.h"
#include "screens/play/board/openings.h"
#include "server/game_server.h"
#include "state/records.h"
#include "support/fake_services.h"
#include "support/player.h"

namespace fuzz {
namespace {

using Zolv::JsonMapper;
namespace service = Zolv::WebService;
using Lottery = ZolvFramework::Ad::AdManager;
using LegacyLottery = Zolv::Android::Ad::AdManager;

// An absolute path from the build, as the fuzzer keeps its corpus in the current folder and may be
// started anywhere.
constexpr const char* Assets = TESSIK_SOURCE_DIR "/assets";
// The reader and its seed have to share this word, or the seed would not decrypt.
constexpr const char* Password = "password";

// Throws a logic_error, so a broken promise is not mistaken for a refused text, which is a plain
// false.
void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(std::string("broken: ") + promise);
}

// Whether `read` gets through without the one error that it is allowed.
template <class Error, class Read>
bool Accepts(Read read) {
  // Only Error means a refusal. Any other exception passes through to the caller and counts as a
  // fault.
  try {
    read();
    return true;
  } catch (const Error&) {
    return false;
  }
}

// An engine on an empty scene and fake services, new for each text so that none depends on the one before.
class Surroundings : public Player {
 public:
  Surroundings() {
    // Passes a fault inside the engine on as an exception, so that it ends the reader instead of
    // only being reported.
    engine::SetFaultObserver([](const std::string& fault) { throw std::logic_error(fault); });
    engine_.Start();
  }
  // The observer is global and would otherwise stay in force for readers that run without an
  // engine.
  ~Surroundings() override { engine::SetFaultObserver(nullptr); }

  FakeServices services;

 private:
  // Declared after the services, so it is built once the fakes exist and is destroyed before them.
  engine::Engine engine_{{NewWindow(), NewSpeaker(), {{"Empty", [] {}}}}};
};

bool SavedGame(std::string_view text) {
  const std::optional<KifuRecord> record = ParseKifu(text);
  // Compares only whether both texts parse, so a damaged one must stay damaged under its new name.
  Require(ParseKifu(RenameKifu(text, "a_b")).has_value() == record.has_value(), "renaming neither mends nor damages");
  if (!record) return false;
  Require(ParseKifu(ComposeKifu(*record)) == record, "a saved game reads back");

  Cells cells;
  // Replays the record move by move, since a text that parses must hold a playable game. The two
  // analyses are run after each move for their faults alone, and their results are dropped.
  for (const IntVector2 point : record->moves) {
    const CellState color = cells.SideToMove();
    Require(cells.Move(point, color), "every move can be played");
    BoardUtil::ComputeChains(cells, color, point);
    MoveAnalysis::ContinuousStones(cells, point, color);
  }
  // The game can be played on. In the opening the computer only guesses, and is asked again until a point is free.
  if (cells.GetMoveCount() >= Openings::StoneCount && !cells.IsFull()) {
    const CellState color = cells.SideToMove();
    Require(cells.Move(MakeComputerPlayer(0)->Decide(cells, color), color), "the computer finds a move");
  }
  return true;
}

bool PuzzleItem(std::string_view text) {
  // Runs on any text, even one that is no puzzle, to see that the splitting copes.
  SplitPuzzleTable(text);
  const std::optional<Puzzle> puzzle = ParsePuzzle(text);
  if (!puzzle) return false;
  Require(ParsePuzzle(ComposePuzzle(*puzzle, 1)) == puzzle, "a puzzle reads back");
  Cells cells = puzzle->Position();
  for (const IntVector2 point : puzzle->answer) {
    const CellState color = cells.SideToMove();
    // Unlike in a saved game, an answer's move that cannot be played is no fault. It is passed
    // over, and the position is judged only after a move that stands.
    if (cells.Move(point, color)) CheckmateExplorer::IsWonState(cells, color, point);
  }
  return true;
}

template <class Record>
bool ReadsAsRecord(std::string_view text) {
  const std::optional<Record> record = Record::FromJson(text);
  // Both sides are optionals, so a written record that no longer parses counts as different and
  // breaks the promise.
  Require(!record || Record::FromJson(record->ToJson()) == record, "a record reads back");
  return record.has_value();
}

bool StoredRecord(std::string_view text) {
  // Read into a variable first, because the || below would skip this reader whenever the other one
  // accepts the text.
  const bool isStatus = ReadsAsRecord<RecordStatus>(text);
  return ReadsAsRecord<RecordDayPlay>(text) || isStatus;
}

bool Date(std::string_view text) {
  const auto date = engine::DateTime::Parse(text);
  if (!date) return false;
  Require(engine::DateTime::Parse(date->ToString()) == date, "a date reads back");
  // Called only to see that any date that parses can also be converted.
  date->ToUnixMilliseconds();
  return true;
}

void DrawAds() {
  for (int spot = 0; spot < 4; ++spot) {
    Lottery::GetAdPublisher(spot);
    Lottery::ForceGetAdPublisher(spot);
  }
}

// Puts the table in the lottery's static field and draws for ten slots. The callback ignores the
// outcome, since only a fault matters here.
void DrawLegacyAds(const Zolv::AdTable& table) {
  LegacyLottery::AdTable = table;
  for (int slot = 0; slot < 10; ++slot) LegacyLottery::Judge(slot, [](int, const LegacyLottery::Row*) {});
}

bool CachedTable(std::string_view text) {
  FakeServices services;
  services.store.SetString(Lottery::CacheKey, text);
  const bool sound = Accepts<MessagePack::FormatError>(Lottery::LoadCache);
  // Ads are drawn even after a refused text, because the game goes on asking for them when its
  // cache is of no use.
  DrawAds();
  return sound;
}

bool PackedTable(std::string_view text) {
  using ZolvFramework::Api::Shared::Master::MasterMpo;
  std::optional<MasterMpo> table;
  const MessagePack::Bytes bytes(text.begin(), text.end());
  // The result can be ignored, as a refusal leaves the table empty.
  Accepts<MessagePack::FormatError>([&] { table = MessagePack::Deserialize<MasterMpo>(bytes); });
  // Compares values and not bytes, since MessagePack has several forms for one number: 1 can come
  // as 205,0,1 and go out as 1.
  Require(!table || MessagePack::Deserialize<MasterMpo>(MessagePack::Serialize(*table)) == table, "a table reads back");
  return table.has_value();
}

bool LegacyAdTable(std::string_view text) {
  using namespace Zolv::Android::Ad;
  const FakeServices services;
  const std::optional<Zolv::AdTable> table = ReadAdTable(text);
  // A table without ads counts as refused, so the steps below can rely on at least one row.
  if (!table || table->adList.empty()) return false;
  // If the table cannot be written at all, value() throws, which is a fault as well.
  Require(ReadAdTable(WriteAdTable(*table).value())->adList == table->adList, "an ad table reads back");
  DrawLegacyAds(*table);
  return true;
}

// What the game does with an answer, for those that it does more with than to look at a field.
template <class Answer>
void Use(const Answer&) {}
// This and the next two overloads win over the empty template for their types. They must stay
// above ReadsAsAnswer: the answers belong to other namespaces, so a later overload in this one
// would not be found there.
void Use(const service::Main& table) {
  const FakeServices services;
  MainTable::SetMaseter(&table);
}
void Use(const service::Master& table) {
  const FakeServices services;
  // Follows the table's whole way: placements are chosen from it, written to the cache, loaded
  // back and drawn from. Only rows whose condition is empty pass the test given here.
  Lottery::SetCache(
      app::ChooseAdPlacements(table, "1.0.0", [](const std::string& condition) { return condition.empty(); }));
  Lottery::LoadCache();
  DrawAds();
}
void Use(const Zolv::AdTable& table) {
  const FakeServices services;
  LegacyLottery::SetOldAdTable(table);
  DrawLegacyAds(table);
}

template <class Answer>
bool ReadsAsAnswer(std::string_view text) {
  Answer answer;
  if (!Accepts<Zolv::JsonError>([&] { answer = JsonMapper::ToObject<Answer>(text); })) return false;
  // Writing must work for any answer that was read, but the text is not compared.
  JsonMapper::ToJson(answer);
  Use(answer);
  return true;
}

template <class... Answers>
bool ServerAnswer(std::string_view text) {
  // A sum and not ||, so that every type is tried on the text even after one has accepted it. One
  // acceptance is enough.
  return (0 + ... + ReadsAsAnswer<Answers>(text)) > 0;
}

bool Referrer(std::string_view text) {
  Surroundings game;
  RecordingJavaClass& plugin = game.services.AddJavaClass(ZV::InstallReferrer::ClassName);
  ZV::InstallReferrer::Initialize("user");
  // The first two arguments of the plugin's first call name the object and the method that are to
  // receive its answer. If no call was made, at() throws.
  const platform::JavaArguments& receiver = plugin.calls.at(0).arguments;
  // Delivers the text as the plugin would, by name, after which two frames let the game handle it
  // and send its report.
  engine::SendMessage(std::get<std::string>(receiver.at(0)), std::get<std::string>(receiver.at(1)), std::string(text));
  game.Frames(2);
  Require(game.services.http.Sent().size() == 1, "any referrer is reported");
  return ZV::InstallReferrer::Query().has_value();
}

bool Form(std::string_view text) {
  // Run for its faults only, on the same text, since an address is foreign input too.
  platform::IsWebAddress(text);
  const platform::Form form = platform::DecodeForm(text);
  Require(platform::DecodeForm(platform::EncodeForm(form)) == form, "a form reads back");
  // The local server takes requests from any program on the machine.
  const server::Request request{std::string(text.substr(0, text.find('&'))), form};
  // The path is the text up to the first &, such as /Tessik/user/login in the first seed. Without
  // an & the whole text is the path.
  return server::GameServer::WithAssets(Assets).Answer(request).status == server::Reply::Ok;
}

bool Configuration(std::string_view text) {
  platform::Configuration configuration;
  const bool sound = Accepts<platform::ConfigurationError>([&] { configuration.OverlayText(text, "text"); });
  // Runs after a refused text too, so it has to cope with whatever the overlay left behind.
  configuration.servers.PointUnsetAt(FakeServices::ServerAddress);
  return sound;
}

bool Cipher(std::string_view text) {
  using Zolv::SecurityCustom;
  return Accepts<Zolv::CipherError>([&] { SecurityCustom::DecryptString(text, Password); });
}

bool Xml(std::string_view text) {
  // Has a number, a truth value and a list, so that each of these conversions meets the text.
  struct Record {
    int number = 0;
    bool truth = false;
    std::vector<std::string> texts;

    void ReadXml(const Zolv::XmlElement& xml) {
      xml.Field("n", number);
      xml.Field("b", truth);
      xml.Field("t", texts);
    }
  };
  return Accepts<Zolv::XmlError>([&] { Zolv::StringCustom::ToXmlObject<Record>(text); });
}

// A server's notice or a saved game's name, on its way to the screen.
bool ShownText(std::string_view text) {
  constexpr engine::PixelSize Size{96, 48};
  constexpr engine::Rect Box{0, 0, Size.width, Size.height};
  engine::DrawList frame;
  // Lays the text out in three ways: shrinking to a least size, on a single line, and by the
  // defaults.
  for (const engine::TextStyle& style :
       {engine::TextStyle{.minSize = 12, .ellipsis = true}, engine::TextStyle{.wrap = false, .ellipsis = true}, {}}) {
    frame.items.push_back({engine::TextFigure{LayOutText(text, style, Box.Max())}, engine::Color::White(), {}, Box});
  }
  // Holds exactly 96 * 48 = 4608 pixels, so drawing past the last one would leave the vector's
  // memory.
  std::vector<engine::Pixel> pixels(Size.width * Size.height);
  engine::Compositor().Draw(frame, engine::Surface::Over(pixels.data(), Size, Size.width));
  return !HyphenationJpn::Wrap(text, {}, Size.width).empty();
}

// A file that cannot be opened gives an empty text rather than an exception.
std::string Asset(const std::string& name) {
  std::ostringstream content;
  content << std::ifstream(Assets + ("/" + name)).rdbuf();
  return content.str();
}

// Asks the local server for its sample answer, so main/loadMain becomes a request for
// /Tessik/main/loadMain with no form.
std::string Served(const std::string& path) {
  return server::GameServer::WithAssets(Assets, Assets + std::string("/Server/Samples"))
      .Answer({"/Tessik/" + path})
      .body;
}

std::string PackedSeed() {
  ZolvFramework::Api::Shared::Master::MasterMpo table("error");
  // emplace(1) fills the optional with a vector of one default row, which at(0) then changes.
  table.adinfoMpoes.emplace(1).at(0).app_ver = "1.0";
  table.generalMpoes.emplace(1).at(0).start = {2026, 3, 14};
  const MessagePack::Bytes bytes = MessagePack::Serialize(table);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

std::vector<Reader> Readers() {
  using namespace service;
  // Each name is also the value of FUZZ_READER and the name of a corpus folder, so it must be fit
  // for a file system. The numbers of the cached table stand for two rows, one with eight keys and
  // one that is null.
  return {
      {"saved-game", SavedGame, {"Rematch_0_4_1_1_3_0_5/17/2026 9:41:00 PM_77#87#68#00#EE"}},
      {"puzzle", PuzzleItem, {SplitPuzzleTable(Asset("Puzzles/Hard.txt")).at(0)}},
      {"stored-record",
       StoredRecord,
       {RecordStatus{1, 2, 3, 4, 5, 6}.ToJson(), RecordDayPlay{3, 2, 1, {2026, 3, 14}}.ToJson()}},
      {"date", Date, {"03/14/2026 12:00:00", "2026-03-14T12:00:00.5+09:00"}},
      {"cached-table", CachedTable, {"145,146,152,163,49,46,48,1,0,100,0,192,195,1,192"}},
      {"packed-table", PackedTable, {PackedSeed()}},
      {"legacy-ad-table", LegacyAdTable, {"1,1,40,30,0,0,0,a,b,,,,1002,1,100,0,0,0,0,,,,,"}},
      {"main-table", ServerAnswer<Main>, {Served("main/loadMain")}},
      {"ad-tables", ServerAnswer<Master, Zolv::AdTable>, {Served("main/loadMaster"), Served("ad/loadAdTable")}},
      {"other-answers",
       ServerAnswer<User, ZV::User::UserJson, ServerJsonObject, DialogJsonObject, IncentiveDataObject,
                    AchieveDataObject, MiniGameData, LoadCommonData, LoadHistoryCommon, Zolv::LoadCommonTable,
                    Zolv::LoadHistoryCommonTable>,
       {Served("user/register"), Served("main/loadServerTime"), Served("dialog/loadDialog"),
        Served("incentive/loadIncentive"), JsonMapper::ToJson(ZV::User::UserJson()),
        R"({"list":[null,{"good":1.5,"avgScore":2,"data01":"a","achieve_num":3}]})"}},
      {"referrer", Referrer, {"utm_source=a%20b&list=1,2&bare,1773489600,1773489660"}},
      {"form", Form, {"/Tessik/user/login&generateId=a%2Bb+c&appVer=1", "/Tessik/main/loadMain&id=1&id=2"}},
      {"configuration", Configuration, {Asset("config.json"), R"({"servers":{"game":"https://example.com:8443/"}})"}},
      {"cipher", Cipher, {Zolv::SecurityCustom::EncryptString("five in a row", Password)}},
      {"xml", Xml, {R"(<r n="1"><b>true</b><t><i>a&amp;b</i><i><![CDATA[c]]></i></t></r>)"}},
      {"shown-text", ShownText, {"Five in a row,\n<b>again</b>", "「五目」並べ、ちょっと。오목 한 판 é\xFF"}},
  };
}

}  // namespace fuzz
