#pragma once

// A puzzle's place in its table.
struct Stage {
  int Index = 0;
};
