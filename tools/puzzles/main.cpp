// Makes the three puzzle tables, the same on every run:
//
//   tessik-puzzles assets/Puzzles

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/puzzles/puzzle_maker.h"

namespace {

constexpr std::uint64_t Seed = 15;
constexpr int PuzzlesPerTable = 600;
constexpr int ProgressStep = 20;

struct Table {
  const char* name;
  int plies;
};

constexpr std::array<Table, 3> Tables{{{"Easy", 1}, {"Normal", 3}, {"Hard", 5}}};

std::vector<Puzzle> Make(const Table& table, PuzzleMaker& maker) {
  maker.SetPlies(table.plies);
  std::vector<Puzzle> puzzles;
  // `games` counts every attempt, including those that gave no puzzle. The loop has no other end
  // than a full table.
  for (int games = 1; puzzles.size() < PuzzlesPerTable; ++games) {
    std::optional<Puzzle> puzzle = maker.Attempt();
    if (!puzzle) continue;
    puzzles.push_back(std::move(*puzzle));
    // Progress shows at every 20th puzzle, 30 times a table, and the carriage return rewrites the
    // same line.
    if (puzzles.size() % ProgressStep != 0) continue;
    std::cout << '\r' << table.name << ": " << puzzles.size() << '/' << PuzzlesPerTable << " from " << games << " games"
              << std::flush;
  }
  std::cout << '\n';
  // Shortest layout first. Being stable, the sort keeps equal ones in the order they were found,
  // so the file does not vary between runs.
  std::ranges::stable_sort(puzzles, {}, [](const Puzzle& puzzle) { return puzzle.LayOut().size(); });
  return puzzles;
}

bool Write(const std::filesystem::path& path, const std::vector<Puzzle>& puzzles) {
  std::ofstream file(path, std::ios::binary);
  int number = 0;
  // Numbers start at 1 and follow the sorted order, not the order of finding.
  for (const Puzzle& puzzle : puzzles) file << ComposePuzzle(puzzle, ++number) << '\n';
  // Closing flushes what is still buffered, so that good() also reports a failure of those last
  // writes.
  file.close();
  return file.good();
}

}  // namespace

int main(int argc, char** argv) {
  std::error_code ignored;
  if (argc != 2 || !std::filesystem::is_directory(argv[1], ignored)) {
    std::cerr << "Usage: tessik-puzzles FOLDER\nWrites Easy.txt, Normal.txt and Hard.txt into an existing folder.\n";
    return 2;
  }

  // One maker with one random sequence serves all the tables in turn, so changing an earlier
  // table's size or plies also changes the puzzles of the later ones.
  PuzzleMaker maker(Tables.front().plies, SeededRandom(Seed));
  for (const Table& table : Tables) {
    const std::filesystem::path path = std::filesystem::path(argv[1]) / (std::string(table.name) + ".txt");
    if (!Write(path, Make(table, maker))) {
      std::cerr << "Cannot write " << path << '\n';
      return 1;
    }
  }
}
