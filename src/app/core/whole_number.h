#pragma once
// WholeNumber: the one reader of whole decimal numbers in texts, for every folder of the game. The digits
// are read by fixed rules that do not depend on the device's locale: an optional "-", then decimal digits,
// within the type's range; nothing may follow. A text beyond the range is refused, never cut or wrapped.
//
// Texts that other hands wrote allow a little more, and each reader names its allowance with a Form:
// blanks skipped before (and, when blanksAfter, after) the number, and a leading "+" either skipped
// outright (so that "+-1" reads as -1, as the stored forms have always read it) or taken as a sign ("+1",
// never "+-1").

#include <cstdint>
#include <optional>
#include <string_view>

// How "+" is taken before the digits.
enum class WholeNumberPlus {
  Refused,  // "+7" is no number
  Skipped,  // one leading "+" is dropped before the rest is read: "+7" is 7, "+-7" is -7
  Sign,     // "+" is a sign like "-": "+7" is 7, "+-7" is no number
};

// What a reader allows around the digits.
struct WholeNumberForm {
  std::string_view blanks;   // the characters skipped before the number
  bool blanksAfter = false;  // whether they are skipped after it as well
  WholeNumberPlus plus = WholeNumberPlus::Refused;
};

class WholeNumber {
 public:
  using Plus = WholeNumberPlus;
  using Form = WholeNumberForm;

  // The game's own texts (counts, levels, tick counts it wrote itself): no blank, no "+".
  static constexpr Form kWritten{};
  // A leading "+" skipped, nothing else.
  static constexpr Form kPlusSkipped{{}, false, Plus::Skipped};
  // The C library's white space before, a sign of either kind; nothing after.
  static constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  static constexpr Form kSignedAfterWhiteSpace{kWhiteSpace, false, Plus::Sign};
  // The C library's white space around, a leading "+" skipped.
  static constexpr Form kPlusSkippedInWhiteSpace{kWhiteSpace, true, Plus::Skipped};

  static std::optional<int> Int(std::string_view text, const Form& form = kWritten);
  static std::optional<int64_t> Long(std::string_view text, const Form& form = kWritten);
};
