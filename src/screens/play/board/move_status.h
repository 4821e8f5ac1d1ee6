#pragma once

// What a stone can be praised for. No stone ever earns Variety or Accuracy.
enum class MoveStatus { Attack, Variety, Defence, Accuracy, Speed };
