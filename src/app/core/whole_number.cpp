/*
 * Turns a text into an int or an int64_t: Digits strips what the form allows around the number,
 * and Read accepts the rest only if it is one complete number.
 */
#include "app/core/whole_number.h"

#include <charconv>
#include <system_error>

namespace {

// The number part of the text once the form's blanks and plus are dealt with; none when the form refuses.
std::optional<std::string_view> Digits(std::string_view text, const WholeNumber::Form& form) {
  if (!form.blanks.empty()) {
    const std::size_t first = text.find_first_not_of(form.blanks);
    text = first == std::string_view::npos ? std::string_view() : text.substr(first);
    // On an empty text find_last_not_of gives npos, and npos + 1 wraps to 0, so the text stays
    // empty.
    if (form.blanksAfter) text = text.substr(0, text.find_last_not_of(form.blanks) + 1);
  }
  if (!text.empty() && text.front() == '+') {
    if (form.plus == WholeNumber::Plus::Refused) return std::nullopt;
    text.remove_prefix(1);
    // from_chars would take the minus itself, so "+-7" has to be refused here.
    if (form.plus == WholeNumber::Plus::Sign && !text.empty() && text.front() == '-') return std::nullopt;
  }
  return text;
}

template <typename T>
std::optional<T> Read(std::string_view text, const WholeNumber::Form& form) {
  const std::optional<std::string_view> digits = Digits(text, form);
  if (!digits || digits->empty()) return std::nullopt;
  T value = 0;
  const char* last = digits->data() + digits->size();
  const auto [end, ec] = std::from_chars(digits->data(), last, value);
  // "12a" stops the parse at the "a", short of last, and is refused.
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> WholeNumber::Int(std::string_view text, const Form& form) { return Read<int>(text, form); }

std::optional<int64_t> WholeNumber::Long(std::string_view text, const Form& form) { return Read<int64_t>(text, form); }
