#pragma once
// SegmentType and SegmentID: the kinds of segment buckets of the level files and the key of one bucket.
// The kind names are also the file-name prefixes of the level files ("Buckets/Level12").

#include <string>
#include <string_view>

enum class SegmentType : int { Start = 0, End = 1, Level = 2 };

namespace segment_types {
// "Start", "End" or "Level"; a value outside the enumeration gives its decimal text.
std::string Name(SegmentType type);
// The letters of the difficulties, "A" for 0 to "Z" for 25.
inline constexpr std::string_view AlphaCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// A difficulty as its letter: "A" for 0 to "Z" for 25, "MIN" below and "MAX" above.
inline std::string IntToChar(int integer) {
  if (integer < 0) return "MIN";
  if (integer >= static_cast<int>(AlphaCharacters.size())) return "MAX";
  return std::string(1, AlphaCharacters[static_cast<size_t>(integer)]);
}
}  // namespace segment_types

struct SegmentID {
  SegmentType Type = SegmentType::Start;
  int Difficulty = 0;  // the bucket's index within its group, 0..53

  SegmentID() = default;
  SegmentID(SegmentType type, int difficulty) : Type(type), Difficulty(difficulty) {}

  int TypeAsInt() const { return static_cast<int>(Type); }
  std::string TypeAsString() const { return segment_types::Name(Type); }
  std::string DifficultyAsString() const { return std::to_string(Difficulty); }
  // The difficulty letter, "A" for 0 to "Z" for 25; past the alphabet "MAX" (and "MIN" below 0).
  std::string DifficultyChar() const;
  // Type name and difficulty letter, as in "LevelA" or "EndC".
  std::string ToString() const { return TypeAsString() + DifficultyChar(); }

  friend bool operator==(const SegmentID&, const SegmentID&) = default;
};
