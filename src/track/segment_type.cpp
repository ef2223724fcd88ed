/*
 * Gives a segment's kind as a name and its difficulty as a letter, so 2 gives "C".
 */
#include "track/segment_type.h"

std::string segment_types::Name(SegmentType type) {
  switch (type) {
    case SegmentType::Start: return "Start";
    case SegmentType::End: return "End";
    case SegmentType::Level: return "Level";
  }
  return std::to_string(static_cast<int>(type));
}

std::string SegmentID::DifficultyChar() const { return segment_types::IntToChar(Difficulty); }
