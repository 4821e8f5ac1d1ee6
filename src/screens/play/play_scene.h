#pragma once

// The scene "Play": a game against the computer or a second person or, with GameManager::StageMode, a puzzle.
void BuildPlayScene();
