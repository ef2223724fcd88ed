/*
 * Builds error messages through static functions that share no state, so they can be called in any
 * order. The generic builders are templates on the type of the faulty value: ValueText turns the
 * value into text, TypeString and ShortenedTypeString turn the type into text, and fmt::format
 * puts both into a fixed sentence. Builders that need no type, and the private helpers that take
 * the type name as a string, are only declared here and have their bodies in the .cpp file. With
 * few exceptions the arguments are taken at their word: a builder does not check that the reported
 * fault really occurred.
 */
#pragma once
// ErrorStrings: the catalogue of error texts of the utility libraries. Each builder returns one text that
// begins with "Error" (the two parse texts: "Erorr"), a three-letter code of the fault kind and " - ",
// filled with the names and values the caller passes. The builders only build text; callers log it
// through Debuger.
//
// The type named in a text is the static type T of the argument (TypeName, a fixed name per type); the
// short name is the part after the last "/" when the name holds one. A value's text is its own text
// form: numbers in decimal (floats in the general form), text as it is, records by their ToString(), a
// null pointer as the empty text.

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "util/math/number_text.h"
#include "util/math/type_name.h"

namespace engine {
// Forward declarations are enough because this header only passes pointers to these classes and
// calls nothing on them.
class GameObject;
class Component;
class Transform;
}  // namespace engine

class ErrorStrings {
 public:
  // ---- Generic builders ----

  template <class T>
  static std::string ActedAlreadyOn(const T& alreadyActedVariable, std::string_view variableName,
                                    std::string_view actionDescription) {
    // The action is used twice, the second time with "ed" attached, so pass a verb that takes this
    // ending: "add" gives "attempt to add already added".
    const std::string action(actionDescription);
    return fmt::format("Error ACT - attempt to {0} already {0}ed '{1}' named '{2}'  {3}", action,
                       ValueText(alreadyActedVariable), variableName, TypeString<T>(true));
  }

  template <class T>
  static std::string AttemptToAddDuplicate(const T& variableTriedToAdd, std::string_view nameOfVariable,
                                           std::string_view nameOfListTriedToAddTo) {
    // Converted once because the format string prints {1} in two places.
    const std::string value = ValueText(variableTriedToAdd);
    return fmt::format(
        "Error ARL - attempt to add ANOTHER '{0}' with a value of {1} to the list '{2}', which already contained a {1} "
        "  {3}",
        nameOfVariable, value, nameOfListTriedToAddTo, TypeString<T>(true));
  }

  template <class T>
  static std::string CaseUnhandled(const T& unhandledCase, std::string_view caseVariableName,
                                   std::string_view nameOfFunction) {
    return fmt::format(
        "Error UHA - a case statement in function named '{0}' does not yet contain code to handle the case of '{1}' "
        "for the variable named {2}  {3}",
        nameOfFunction, ValueText(unhandledCase), caseVariableName, TypeString<T>(true));
  }

  // The full form, which the other overloads call. They differ in what they leave out: a missing
  // name is passed as an empty view, a missing minimum as 0.
  static std::string IndexOutOfRange(int outOfRangeIndexValue, std::string_view indexVariableName, int minValidIndex,
                                     int arrayLength);
  // With index 7 and length 5 the text ends in "(outside range of 0 to 4)".
  static std::string IndexOutOfRange(int outOfRangeIndexValue, int arrayLength) {
    return IndexOutOfRange(outOfRangeIndexValue, std::string_view(), 0, arrayLength);
  }
  // The type of the middle argument selects the overload: text is taken as the index's name, an
  // int as the lowest valid index.
  static std::string IndexOutOfRange(int outOfRangeIndexValue, std::string_view indexVariableName, int arrayLength) {
    return IndexOutOfRange(outOfRangeIndexValue, indexVariableName, 0, arrayLength);
  }
  static std::string IndexOutOfRange(int outOfRangeIndexValue, int minValidIndex, int arrayLength) {
    return IndexOutOfRange(outOfRangeIndexValue, std::string_view(), minValidIndex, arrayLength);
  }
  // T is deduced only from an argument that already is a std::span<const T>. For a vector or an
  // array, name T in the call or build the span first, since deduction does not look through
  // conversions. The size is narrowed to int to match the other overloads.
  template <class T>
  static std::string IndexOutOfRange(int outOfRangeIndexValue, std::span<const T> array) {
    return IndexOutOfRange(outOfRangeIndexValue, std::string_view(), 0, static_cast<int>(array.size()));
  }
  template <class T>
  static std::string IndexOutOfRange(int outOfRangeIndexValue, std::string_view indexVariableName, std::span<const T> array) {
    return IndexOutOfRange(outOfRangeIndexValue, indexVariableName, 0, static_cast<int>(array.size()));
  }
  template <class T>
  static std::string IndexOutOfRange(int outOfRangeIndexValue, int minValidIndex, std::span<const T> array) {
    return IndexOutOfRange(outOfRangeIndexValue, std::string_view(), minValidIndex, static_cast<int>(array.size()));
  }

  // The value and both limits must deduce the same T, so an int value with float limits does not
  // compile unless T is named. For 12, "row", 0 and 9 the text says "a 'row' with a value of 12
  // out the expected range of 0 to 9".
  template <class T>
  static std::string ValueOutOfRange(const T& outOfRangeValue, std::string_view outOfRangeVariableName,
                                     const T& rangeMinimumValue, const T& rangeMaximumValue) {
    return fmt::format("Error OOR - recieved a '{0}' with a value of {1} out the expected range of {2} to {3}  {4}",
                       outOfRangeVariableName, ValueText(outOfRangeValue), ValueText(rangeMinimumValue),
                       ValueText(rangeMaximumValue), TypeString<T>(true));
  }
  // The minimum is T's default value (0 for numbers).
  template <class T>
  static std::string ValueOutOfRange(const T& outOfRangeValue, std::string_view outOfRangeVariableName,
                                     const T& rangeMaximumValue) {
    // T{} requires a type that can be default-constructed; for other types use the overload that
    // takes the minimum.
    return ValueOutOfRange(outOfRangeValue, outOfRangeVariableName, T{}, rangeMaximumValue);
  }

  // T appears in no parameter, so the caller must name it. The pointer may be null, which the
  // helper reports in its text.
  template <class T>
  static std::string NoComponentFound(const engine::GameObject* gameObject) {
    return NoComponentFoundText(std::string(TypeName<T>()), gameObject);
  }

  // T is the type the text should have been parsed into, not the type of an argument, and must be
  // named in the call. The full type name is used here, with the article chosen by An.
  template <class T>
  static std::string ParseFailed(std::string_view unparsableString, std::string_view nameOfStringVariable) {
    return fmt::format("Erorr UPA - unable to parse '{0}'s value of {1} into {2}", nameOfStringVariable,
                       unparsableString, An(TypeName<T>()));
  }
  // For text that was parsed in pieces: the first argument is the piece that failed, the last one
  // the whole string it came from. The variable's name fills slot 0, which the sentence uses
  // twice.
  template <class T>
  static std::string ParseFailed(std::string_view unparsableString, std::string_view nameOfStringVariable,
                                 std::string_view wholeUnparsableString) {
    const std::string name(nameOfStringVariable);
    return fmt::format(
        "Erorr UPA - unable to parse part of '{0}'s, specifically {1} into {2},({0}'s whole value was '{3}'", name,
        unparsableString, An(TypeName<T>()), wholeUnparsableString);
  }

  // T names the kind of thing searched for and cannot be deduced here. The overloads taking a
  // const T& exist so that a variable can supply T; they do not read its value, so a null pointer
  // will do.
  template <class T>
  static std::string UnableToFind(std::string_view nameUsedToSearch) {
    return fmt::format("Error UFD - unable to find a {0} using search-name '{1}'", ShortenedTypeString<T>(false),
                       nameUsedToSearch);
  }
  template <class T>
  static std::string UnableToFind(const T& /*unfoundVariable*/, std::string_view nameUsedToSearch) {
    return UnableToFind<T>(nameUsedToSearch);
  }
  // The number is how many were expected: ("Door", 3) reads "unable to find 3", followed by the
  // short type name and "/s".
  template <class T>
  static std::string UnableToFind(std::string_view nameUsedToSearch, int expectedTotalToFind) {
    return fmt::format("Error UFD - unable to find {0} {1}/s using search-name '{2}'", expectedTotalToFind,
                       ShortenedTypeString<T>(false), nameUsedToSearch);
  }
  // The expected total comes before the found total in the arguments, but the sentence turns them
  // round: ("Door", 3, 1) reads "found 1 instead of 3". Both are ints, so the compiler will not
  // notice a swap.
  template <class T>
  static std::string UnableToFind(std::string_view nameUsedToSearch, int expectedTotalToFind, int totalActuallyFound) {
    return fmt::format("Error UFD - found {0} instead of {1} {2}/s using search-name '{3}'", totalActuallyFound,
                       expectedTotalToFind, ShortenedTypeString<T>(false), nameUsedToSearch);
  }
  template <class T>
  static std::string UnableToFind(std::string_view nameUsedToSearch, std::string_view parentSearchedUnder) {
    return fmt::format("Error UFD - unable to find a {0} under '{1}' using search-name '{2}'",
                       ShortenedTypeString<T>(false), parentSearchedUnder, nameUsedToSearch);
  }
  template <class T>
  static std::string UnableToFind(const T& /*unfoundVariable*/, std::string_view nameUsedToSearch,
                                  std::string_view parentSearchedUnder) {
    return UnableToFind<T>(nameUsedToSearch, parentSearchedUnder);
  }
  // A text as third argument is the parent, while an int there is the total found.
  template <class T>
  static std::string UnableToFind(std::string_view nameUsedToSearch, int expectedTotalToFind,
                                  std::string_view parentSearchedUnder) {
    return fmt::format("Error UFD - unable to find {0} {1}/s under '{2}' using search-name '{3}'", expectedTotalToFind,
                       ShortenedTypeString<T>(false), parentSearchedUnder, nameUsedToSearch);
  }
  template <class T>
  static std::string UnableToFind(std::string_view nameUsedToSearch, int expectedTotalToFind, int totalActuallyFound,
                                  std::string_view parentSearchedUnder) {
    return fmt::format("Error UFD - found {0} instead of {1} {2}/s under '{3}' using search-name '{4}'",
                       totalActuallyFound, expectedTotalToFind, ShortenedTypeString<T>(false), parentSearchedUnder,
                       nameUsedToSearch);
  }

  template <class T>
  static std::string UnableToFindInList(const T& unlistedVar, std::string_view varName, std::string_view listName) {
    return fmt::format("Error ULV - unable to find '{0}' of value '{1}' under list named '{2}'  {3}", varName,
                       ValueText(unlistedVar), listName, TypeString<T>(true));
  }

  // An index of −1 leaves out the "at index" part.
  template <class T>
  static std::string UnexpectedDuplicate(const T& duplicateVariable, std::string_view nameOfDuplicateVariable,
                                         std::string_view nameOfListContainingDuplicate, int indexOfDuplicateVariable = -1) {
    // Only -1 stands for "no index"; any other value, negative ones included, is printed. The two
    // format strings are separate because the index takes slot 3 and moves the type text to slot
    // 4.
    if (indexOfDuplicateVariable == -1) {
      return fmt::format("Error DUP - a duplicate '{0}' value of {1} was found under '{2}'  {3}", nameOfDuplicateVariable,
                         ValueText(duplicateVariable), nameOfListContainingDuplicate, TypeString<T>(true));
    }
    return fmt::format("Error DUP - a duplicate '{0}' value of {1} was found under '{2}' at index {3}  {4}",
                       nameOfDuplicateVariable, ValueText(duplicateVariable), nameOfListContainingDuplicate,
                       indexOfDuplicateVariable, TypeString<T>(true));
  }

  // The value is not tested; it only supplies T. Without a parent name the default empty view
  // makes NullText leave out the parent.
  template <class T>
  static std::string ValueNull(const T& /*nullVar*/, std::string_view nullVarName, std::string_view parentName = {}) {
    return NullText(std::string(TypeName<T>()), nullVarName, parentName);
  }
  // Names whichever of the two values is missing (a null pointer, or an empty optional).
  template <class T>
  static std::string ValueNull(const T& maybeNullVariable1, std::string_view nameOfMaybeNullVariable1,
                               const T& maybeNullVariable2, std::string_view nameOfMaybeNullVariable2,
                               std::string_view parentName) {
    const bool firstMissing = IsMissing(maybeNullVariable1);
    const bool secondMissing = IsMissing(maybeNullVariable2);
    const std::string shortName = ShortenedTypeString<T>(false);
    std::string text;
    if (firstMissing && secondMissing) {
      text = fmt::format("Error NLS - recieved two null {0}-type variables named '{1}' and '{2}'", shortName,
                         nameOfMaybeNullVariable1, nameOfMaybeNullVariable2);
    } else if (firstMissing) {
      // The parent is held back with an empty view, because it is appended once for all four cases
      // at the end; passing it here would name it twice.
      text = NullText(std::string(TypeName<T>()), nameOfMaybeNullVariable1, {});
    } else if (secondMissing) {
      text = NullText(std::string(TypeName<T>()), nameOfMaybeNullVariable2, {});
    } else {
      // Reached when neither value is missing, which means the caller's own null test disagrees
      // with IsMissing. Types that are neither pointers nor have has_value() always end up here.
      text = fmt::format(
          "Error NNL - the function ValueNull was passed two NOT Null {0}-type variables named '{1}' and '{2}' - "
          "double check the error-handling functions that incorrectly said one of these values was null",
          shortName, nameOfMaybeNullVariable1, nameOfMaybeNullVariable2);
    }
    if (!parentName.empty()) text += fmt::format(" under parent named '{0}'", parentName);
    return text;
  }

  template <class T>
  static std::string ValueUnexpected(const T& unexpectedVar, std::string_view varName) {
    return fmt::format("Error EXV - recieved unexpected value for '{0}' of '{1}'  {2}", varName,
                       ValueText(unexpectedVar), TypeString<T>(true));
  }

  // Both values share one T, so a single type text at the end covers them. No comparison is made
  // here.
  template <class T>
  static std::string ValuesUnequal(const T& firstVariable, std::string_view nameOfFirstVariable, const T& secondVariable,
                                   std::string_view nameOfSecondVariable) {
    return fmt::format(
        "Error UEQ - the variables '{0}' and '{1}' were NOT equal as expected(their values were {2} and {3} "
        "respectively,  {4}",
        nameOfFirstVariable, nameOfSecondVariable, ValueText(firstVariable), ValueText(secondVariable),
        TypeString<T>(true));
  }

  static std::string ValueUneven(int unevenInteger, std::string_view nameOfInteger);
  static std::string ValueUneven(float unevenFloat, std::string_view nameOfFloat);

  static std::string FunctionAlreadyInitialized(std::string_view nameOfFunction);
  static std::string FunctionAlreadyInitialized(std::string_view nameOfFunction, std::string_view nameOfClass);
  static std::string FunctionNotInitialized(std::string_view nameOfFunction);
  static std::string FunctionNotInitialized(std::string_view nameOfFunction, std::string_view nameOfClass);
  static std::string FunctionNotOverriden(std::string_view nameOfFunction);
  static std::string FunctionNotOverriden(std::string_view nameOfFunction, std::string_view nameOfClass);
  static std::string Impossible();
  static std::string NullButton();
  // A missing button (null, or being destroyed) gives the null-button text.
  static std::string UncodedButton(const engine::GameObject* button);
  static std::string UncodedButton(const engine::Component* button);
  static std::string UncodedButton(const engine::Transform* button);

  // ---- Text helpers ----

  static bool IsEmptyString(std::string_view queryString) { return queryString.empty(); }
  static bool IsntEmptyString(std::string_view queryString) { return !queryString.empty(); }
  // "an " before a lower-case vowel, else "a ".
  static std::string An(std::string_view text);
  // With bracket set, a type shortened to "Text" gives "(variable type: Text)"; without it the
  // same text comes without the parentheses.
  template <class T>
  static std::string TypeString(bool bracket) {
    const std::string text = fmt::format("variable type: {0}", ShortenedTypeString<T>(true));
    return bracket ? "(" + text + ")" : text;
  }
  // The variable is there only so that T can be deduced; its value is not read.
  template <class T>
  static std::string TypeString(const T& /*variable*/, bool bracket) {
    return TypeString<T>(bracket);
  }
  template <class T>
  static std::string ShortenedTypeString(bool /*bracket*/) {
    const std::string_view name = TypeName<T>();
    // A name such as "Scene/UI/Text" becomes "Text", and a name without a slash is kept whole. The
    // + 1 skips the slash itself.
    const auto slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
  }
  template <class T>
  static std::string ShortenedTypeString(const T& /*variable*/, bool bracket) {
    return ShortenedTypeString<T>(bracket);
  }

  // The text form of a value as the builders write it.
  template <class T>
  static std::string ValueText(const T& value) {
    // The order of these tests matters, since the first match wins. bool must come before the
    // integral test, which it would also pass, giving "1" instead of "True".
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
      // A double is narrowed to float first, so digits beyond float precision do not show in the
      // message.
      return number_text::General(static_cast<float>(value));
    } else if constexpr (std::is_integral_v<T>) {
      // Character types are integral as well and come out as their code: 'A' gives "65".
      return std::to_string(value);
    } else if constexpr (std::is_enum_v<T>) {
      // Enums are shown by their underlying number, not by the enumerator's name.
      return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      // Tested before the pointer branch so that a C string is written as text; as a pointer it
      // would be followed to its first character only.
      return std::string(std::string_view(value));
    } else if constexpr (std::is_pointer_v<T>) {
      if (value == nullptr) return std::string();
      // Follows the pointer and starts again with the type it points to, so a pointer to a bool
      // gives "True" or "False".
      return ValueText(*value);
    } else if constexpr (requires { value.ToString(); }) {
      // Comes before the optional test, so a type that offers both ToString() and has_value() is
      // written by its own ToString(). An IntPair of 3 and 4 gives "3, 4".
      return std::string(value.ToString());
    } else if constexpr (requires { value.has_value(); *value; }) {
      // An optional holding 5 gives "5", an empty one the empty text, the same as a null pointer.
      return value.has_value() ? ValueText(*value) : std::string();
    } else {
      // A type that fits none of the branches still compiles, but its value appears as empty text
      // in the message.
      return std::string();
    }
  }

 private:
  // Decides at compile time how absence is tested: pointers against null, types with has_value()
  // by that call. Other types count as present, so ValueNull can be instantiated for them too.
  template <class T>
  static bool IsMissing(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
      return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
      return !value.has_value();
    } else {
      return false;
    }
  }
  // These two take the type name as a string instead of a template parameter, which lets their
  // bodies stay out of the header. The templates above turn T into that string.
  static std::string NullText(const std::string& fullTypeName, std::string_view name, std::string_view parentName);
  static std::string NoComponentFoundText(const std::string& fullTypeName, const engine::GameObject* gameObject);
};
