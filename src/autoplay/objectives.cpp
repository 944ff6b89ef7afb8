/*
 * Parses the HUD's mission rows into objectives and answers questions about what remains. Each
 * update rebuilds the list from the rows on screen, so the counts are as fresh as the last update.
 * Only the remembered city row texts carry over between updates, and they give a completed row its
 * kind and count back.
 */
#include "autoplay/objectives.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "autoplay/player_view.h"

namespace autoplay {

namespace {

constexpr const char* kCompleted = "Task Completed";

struct KindWord {
  const char* word;
  Kind kind;
};
// The words of the city's mission lines.
constexpr KindWord kCityWords[] = {
    {"Soldier", Kind::Soldier},
    {"Tanker", Kind::Tanker},
    {"Statue", Kind::Statue},
    {"Helicopter", Kind::Gunship},
};

// The first whole number in `text`, or 1 ("Blow up the Military Tanker").
int countIn(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) return std::stoi(text.substr(i));
  }
  return 1;
}

std::string trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(" \n\t");
  if (begin == std::string::npos) return "";
  const auto end = text.find_last_not_of(" \n\t");
  return text.substr(begin, end - begin + 1);
}

}  // namespace

std::optional<Objective> readCityRow(const std::string& text) {
  const std::string line = trimmed(text);
  if (line.empty()) return std::nullopt;
  Objective objective;
  const auto colon = line.find(':');
  // Without a colon the length is npos, so the whole line is taken.
  const std::string words = line.substr(0, colon);
  for (const KindWord& k : kCityWords) {
    if (words.find(k.word) != std::string::npos) {
      objective.what = k.word;
      objective.kind = k.kind;
    }
  }
  // This count stands when no progress follows. "Kill 4 Soldiers: 2/4" first gives needed 4, then
  // the part after the colon sets done 2 and needed 4; both numbers must parse before either is
  // used.
  objective.needed = countIn(words);
  if (colon != std::string::npos) {
    int done = 0;
    int needed = 0;
    if (std::sscanf(line.c_str() + colon + 1, " %d/%d", &done, &needed) == 2) {
      objective.done = done;
      objective.needed = needed;
    }
  }
  objective.complete = objective.done >= objective.needed;
  return objective;
}

std::optional<Objective> readForestRow(const std::string& text) {
  const std::string line = trimmed(text);
  const auto slash = line.rfind('/');
  if (line.empty() || slash == std::string::npos) return std::nullopt;
  // "Stags  2 / 3": the name, then done / needed.
  const auto numbersFrom = line.find_last_not_of("0123456789 /");
  // The last character that is not a digit, space or slash ends the name: in "Stags  2 / 3" that
  // is the final "s", leaving "  2 / 3" to parse. A row of numbers alone has no name and is
  // refused.
  if (numbersFrom == std::string::npos) return std::nullopt;
  Objective objective;
  objective.what = trimmed(line.substr(0, numbersFrom + 1));
  objective.kind = objective.what == "Trees" ? Kind::Tree : Kind::Animal;
  if (std::sscanf(line.c_str() + numbersFrom + 1, " %d / %d", &objective.done, &objective.needed) !=
      2) {
    return std::nullopt;
  }
  objective.complete = objective.done >= objective.needed;
  return objective;
}

bool ObjectiveBoard::update(const PlayerView& view, bool forest) {
  objectives_.clear();
  if (forest) {
    for (const std::string& row : view.textsStartingWith(view.legend().forestRowPrefix)) {
      if (auto objective = readForestRow(row)) objectives_.push_back(*objective);
    }
    return !objectives_.empty();
  }
  const std::vector<std::string> rows = view.texts(view.legend().missionRowText);
  // Grows but never shrinks, so a moment with fewer rows on screen loses no remembered text.
  lastWords_.resize(std::max(lastWords_.size(), rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    if (rows[i] == kCompleted) {
      // A row already completed when first seen has no remembered text, so it becomes a default
      // objective of unknown kind, counted 1 of 1.
      std::optional<Objective> before = readCityRow(lastWords_[i]);
      Objective done = before.value_or(Objective{});
      done.complete = true;
      done.done = done.needed;
      objectives_.push_back(done);
      continue;
    }
    // Reached only by rows still in progress, so the completed text never replaces the words it
    // depends on.
    lastWords_[i] = rows[i];
    if (auto objective = readCityRow(rows[i])) objectives_.push_back(*objective);
  }
  return !objectives_.empty();
}

int ObjectiveBoard::left(Kind kind) const {
  int total = 0;
  for (const Objective& o : objectives_) {
    if (o.kind == kind) total += o.left();
  }
  return total;
}

// Forest animals all share one kind, so the exact row name is what tells them apart here.
int ObjectiveBoard::left(const std::string& what) const {
  int total = 0;
  for (const Objective& o : objectives_) {
    if (o.what == what) total += o.left();
  }
  return total;
}

bool ObjectiveBoard::allComplete() const {
  // all_of is true for an empty list, so the first test keeps an unread HUD from counting as a
  // finished mission.
  return !objectives_.empty() && std::all_of(objectives_.begin(), objectives_.end(),
                                             [](const Objective& o) { return o.complete; });
}

}  // namespace autoplay
