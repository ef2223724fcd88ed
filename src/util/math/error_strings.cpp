/*
 * Holds the error texts whose bodies need no template parameter, so the engine's scene headers are
 * included here while the class header gets by with forward declarations. Most functions fill one
 * format string; the button overloads for game objects and components pass on a transform, and the
 * transform overload reads the name. Scene objects that are null or being destroyed are sorted out
 * before their name is read. Nothing is kept between calls: the functions return a new string and
 * leave logging to the caller.
 */
#include "util/math/error_strings.h"

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

// The scene's own word for a scene object, as the component texts name it.
constexpr const char* kSceneObjectName = "GameObject";

// Joins class and function with a dot, class first: ("Load", "Menu") gives "Menu.Load". Both
// arguments are string views, so swapping them would compile and merely turn the text around.
std::string Qualified(std::string_view nameOfFunction, std::string_view nameOfClass) {
  return std::string(nameOfClass) + "." + std::string(nameOfFunction);
}

}  // namespace

// The text ends the range at the last valid index, arrayLength - 1: minimum 0 and length 5 read "0
// to 4", and length 0 reads "0 to -1". The index itself is not tested, so the caller decides that
// it is out of range.
std::string ErrorStrings::IndexOutOfRange(int outOfRangeIndexValue, std::string_view indexVariableName, int minValidIndex,
                                          int arrayLength) {
  // The empty argument in the first call holds slot 0, which keeps {1} to {3} on the same values
  // in both format strings.
  if (indexVariableName.empty()) {
    // The nameless text leaves out {0}, the index's name.
    return fmt::format("Error OOR - recieved an index with an invalid value of {1}(outside range of {2} to {3})", "",
                       outOfRangeIndexValue, minValidIndex, arrayLength - 1);
  }
  return fmt::format("Error OOR - recieved an '{0}' index with an invalid value of {1}(outside range of {2} to {3})",
                     indexVariableName, outOfRangeIndexValue, minValidIndex, arrayLength - 1);
}

std::string ErrorStrings::NoComponentFoundText(const std::string& fullTypeName, const engine::GameObject* gameObject) {
  const std::string start =
      fmt::format("Error UFC - unable to find a {0} Component under {1}", fullTypeName, kSceneObjectName);
  // The null test has to stand first, because IsDestroying is called through the pointer. An
  // object being destroyed gets the same ending as a null one, and its name is not read.
  if (gameObject == nullptr || gameObject->IsDestroying()) {
    return start + " - because the " + kSceneObjectName + " was null!";
  }
  return start + " named " + gameObject->Name();
}

std::string ErrorStrings::NullText(const std::string& fullTypeName, std::string_view name, std::string_view parentName) {
  // An empty parent name drops the "under parent" ending, so callers without a parent pass an
  // empty view.
  if (parentName.empty()) return fmt::format("Error NUL - recieved null {0}-type variable named '{1}'", fullTypeName, name);
  return fmt::format("Error NUL - recieved null {0}-type variable named '{1}' under parent {2}", fullTypeName, name,
                     parentName);
}

// The int and float overloads match a double argument equally well, so a double must be cast by
// the caller to compile.
std::string ErrorStrings::ValueUneven(int unevenInteger, std::string_view nameOfInteger) {
  return fmt::format("Error UEI - recieved uneven integer value of {0} for '{1}'", unevenInteger, nameOfInteger);
}

std::string ErrorStrings::ValueUneven(float unevenFloat, std::string_view nameOfFloat) {
  return fmt::format("Error UEV - recieved uneven integer value of {0} for '{1}'", number_text::General(unevenFloat),
                     nameOfFloat);
}

std::string ErrorStrings::FunctionAlreadyInitialized(std::string_view nameOfFunction) {
  return fmt::format("Error AIN - attempt to initalize '{0}' more than once", nameOfFunction);
}

std::string ErrorStrings::FunctionAlreadyInitialized(std::string_view nameOfFunction, std::string_view nameOfClass) {
  return fmt::format("Error AIN - attempt to initalize '{0}' more than once", Qualified(nameOfFunction, nameOfClass));
}

std::string ErrorStrings::FunctionNotInitialized(std::string_view nameOfFunction) {
  return fmt::format("Error NIN - attempt to call function '{0}' befores it was full initialized", nameOfFunction);
}

std::string ErrorStrings::FunctionNotInitialized(std::string_view nameOfFunction, std::string_view nameOfClass) {
  return fmt::format("Error NIN - attempt to call function '{0}' befores it was full initialized",
                     Qualified(nameOfFunction, nameOfClass));
}

std::string ErrorStrings::FunctionNotOverriden(std::string_view nameOfFunction) {
  return fmt::format("Error NOR - the function '{0}' was NOT overriden by a subclass as expected", nameOfFunction);
}

std::string ErrorStrings::FunctionNotOverriden(std::string_view nameOfFunction, std::string_view nameOfClass) {
  return fmt::format("Error NOR - the function '{0}' was NOT overriden by a subclass as expected",
                     Qualified(nameOfFunction, nameOfClass));
}

std::string ErrorStrings::Impossible() { return "Error IMP - the impossible has happened!  REPENT!!"; }

std::string ErrorStrings::NullButton() { return "Error UHB - attempt to activate a null button"; }

// The game object and component overloads end here, so the text with the button's name is written
// in one place.
std::string ErrorStrings::UncodedButton(const engine::Transform* button) {
  if (button == nullptr || button->IsDestroying()) return NullButton();
  return fmt::format(
      "Error UHB - attempt to activate button named '{0}' when no code has been written to handle what that button "
      "does when activated",
      button->Name());
}

std::string ErrorStrings::UncodedButton(const engine::GameObject* button) {
  if (button == nullptr || button->IsDestroying()) return NullButton();
  // The transform is passed on unchecked because the overload it goes to makes its own null and
  // destroying test.
  return UncodedButton(button->GetTransform());
}

std::string ErrorStrings::UncodedButton(const engine::Component* button) {
  if (button == nullptr || button->IsDestroying()) return NullButton();
  return UncodedButton(button->GetTransform());
}

std::string ErrorStrings::An(std::string_view text) {
  // Calling front() on an empty view is undefined, so empty text takes '\0' instead; that is no
  // vowel, and the result is "a " alone.
  const char first = text.empty() ? '\0' : text.front();
  const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
  return (vowel ? "an " : "a ") + std::string(text);
}
