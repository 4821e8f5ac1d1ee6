#pragma once

// The list of saved games.
void BuildKifuSelectScene();
