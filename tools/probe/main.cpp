// Drives the game core without a window: one query a line in, one answer a line out. See README.md.

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/players/levels.h"
#include "core/rules/board_util.h"
#include "core/rules/move_analysis.h"
#include "core/search/checkmate_explorer.h"
#include "core/text/fields.h"
#include "core/text/kifu_record.h"

namespace {

// The words of a query, read in turn. Whatever is wrong with one is thrown as std::invalid_argument.
class Query {
 public:
  explicit Query(const std::string& line) : words_(line) {}

  static void Require(bool condition, const std::string& reason) {
    if (!condition) throw std::invalid_argument(reason);
  }

  std::string Word(const std::string& what) {
    std::string word;
    Require(static_cast<bool>(words_ >> word), "no " + what);
    return word;
  }

  // Text that is not a number becomes `min - 1`, which the range check then refuses, so both
  // mistakes give the same message.
  int Number(const std::string& what, int min, int max) {
    const int number = ParseNumber(Word(what)).value_or(min - 1);
    Require(number >= min && number <= max, what + " out of range");
    return number;
  }

  // Takes two words, first the rule and then the stones. Words are used up as they are read, so a
  // verb's own arguments follow these.
  Cells Position() {
    const Rule rule = ReadRule();
    const auto moves = ParseMoves(Word("stones"));
    if (!moves) throw std::invalid_argument("a point is unreadable, off the board or taken twice");
    return Cells(*moves, rule);
  }

  // Can only be checked once the verb has read its arguments, as their number differs from verb to
  // verb.
  void End() {
    std::string extra;
    Require(!(words_ >> extra), "too many arguments");
  }

 private:
  // A custom rule is "custom:" and six digits of 0 or 1, three for each group of flags. For
  // example, "custom:100001" sets the first flag of the first group and the last of the second.
  Rule ReadRule() {
    const std::string word = Word("rule");
    if (word == "free") return {};
    if (word == "renju") return {.type = RuleType::Renju};

    constexpr std::string_view Custom = "custom:";
    constexpr std::size_t FlagCount = 6;
    // The exact length is what keeps the reads in `flag` inside the word.
    Require(word.starts_with(Custom) && word.size() == Custom.size() + FlagCount &&
                word.find_first_not_of("01", Custom.size()) == std::string::npos,
            "unknown rule");
    const auto flag = [&](int index) { return word[Custom.size() + index] == '1'; };
    return {RuleType::Custom, {flag(0), flag(1), flag(2)}, {flag(3), flag(4), flag(5)}};
  }

  std::istringstream words_;
};

std::string PointText(IntVector2 point) { return point == NoMove ? "-" : ComposeMove(point); }

void RequireSearchable(const Cells& cells) {
  Query::Require(cells.GetMoveCount() >= 3 && !cells.IsFull(), "needs three stones and an empty point");
}

void Chains(Cells& cells, Query& /*query*/, std::ostream& out) {
  constexpr std::array ForbiddenNames{"DoubleThree", "DoubleFour", "OverSix", "None"};
  const IntVector2 stone = cells.GetLatestMove();
  // Has to come before the loop, which reads the chain counts that this leaves in `cells`.
  BoardUtil::ComputeChains(cells, cells[stone], stone);
  for (int pattern = 0; pattern < ChainPatternNum; ++pattern) {
    out << cells.GetChainCount(static_cast<ChainPattern>(pattern)) << ' ';
  }
  // The result's numeric value is the index, so the order of ForbiddenNames has to follow the
  // enum's.
  out << ForbiddenNames[static_cast<int>(BoardUtil::ComputeForbiddenMove(cells, stone, cells[stone]))];
}

// Answers with four values for the latest stone: its move value, the number of attacking lines,
// the number of defending lines and the result of the combo check.
void Analyse(Cells& cells, Query& /*query*/, std::ostream& out) {
  const IntVector2 stone = cells.GetLatestMove();
  const MoveAnalysis analysis = MoveAnalysis::ContinuousStones(cells, stone, cells[stone]);
  out << analysis.moveValue << ' ' << std::ranges::count_if(analysis.lines, &LineWalk::IsAttack) << ' '
      << std::ranges::count_if(analysis.lines, &LineWalk::IsDefence) << ' '
      << MoveAnalysis::CheckCombo(cells, stone, cells[stone]);
}

void Move(Cells& cells, Query& query, std::ostream& out) {
  // The level is read before the position is checked, so a bad level is the error reported when
  // both are wrong.
  const int level = query.Number("level", 0, MaxComputerLevel);
  RequireSearchable(cells);
  out << PointText(MakeComputerPlayer(level)->Decide(cells, cells.SideToMove()));
}

void Hint(Cells& cells, Query& /*query*/, std::ostream& out) {
  RequireSearchable(cells);
  const auto player = MakeHintPlayer();
  // The chosen move is dropped; the call is made for the values that the loop reads from the
  // player afterwards.
  player->Decide(cells, cells.SideToMove());
  const char* space = "";
  for (const auto& [move, value] : player->ValuesForHint()) {
    out << space << PointText(move) << '=' << value;
    space = " ";
  }
}

void Explore(Cells& cells, Query& query, std::ostream& out) {
  // The work is exponential in the depth: much beyond this, an ordinary position keeps the next query waiting for good.
  constexpr int Deepest = 15;
  // The two depths come in this order, depthMax first, and each has to be from 1 to 15.
  const int depthMax = query.Number("depthMax", 1, Deepest);
  const int depth = query.Number("depth", 1, Deepest);
  CheckmateExplorer explorer;
  out << explorer.Explore(cells, cells.SideToMove(), depthMax, depth);
  // The moves follow the result on the same line, each after a space, so an empty procedure leaves
  // the result alone.
  for (const IntVector2 move : explorer.GetProcedure()) out << ' ' << PointText(move);
}

struct Verb {
  std::string_view name;
  void (*answer)(Cells&, Query&, std::ostream&);
};

// Answer looks verbs up here by name. A new one needs a function of this signature, a row and a
// larger array size.
constexpr std::array<Verb, 5> Verbs{
    {{"chains", Chains}, {"analyse", Analyse}, {"move", Move}, {"hint", Hint}, {"explore", Explore}}};

// Reads a line as verb, rule, stones and then the verb's own arguments, and reports the first
// mistake in that order. Only std::invalid_argument becomes an error answer; other exceptions pass
// through.
std::string Answer(const std::string& line) {
  try {
    Query query(line);
    const std::string name = query.Word("verb");
    const auto* const verb = std::ranges::find(Verbs, name, &Verb::name);
    Query::Require(verb != Verbs.end(), "unknown verb");
    Cells cells = query.Position();
    // Collected here first, so that a query which fails halfway, or has words left over, answers
    // with the error alone and no partial output.
    std::ostringstream out;
    verb->answer(cells, query, out);
    query.End();
    return out.str();
  } catch (const std::invalid_argument& error) {
    return std::string("error: ") + error.what();
  }
}

}  // namespace

int main() {
  // Reading from std::cin flushes std::cout, so a program at the other end of a pipe gets each answer at once.
  for (std::string line; std::getline(std::cin, line);) std::cout << Answer(line) << '\n';
}
