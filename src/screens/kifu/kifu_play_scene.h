#pragma once

// The replay of KifuManager::staticKifuData. It has no GameManager, and so its board ignores the pointer.
void BuildKifuPlayScene();
