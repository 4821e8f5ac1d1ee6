#pragma once

// "StageSelect": the puzzles of a difficulty, a hundred tiles a page.
void BuildStageSelectScene();
