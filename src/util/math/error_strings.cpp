#include "util/math/error_strings.h"

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

// The scene's own word for a scene object, as the component texts name it.
constexpr const char* kSceneObjectName = "GameObject";

std::string Qualified(std::string_view nameOfFunction, std::string_view nameOfClass) {
  return std::string(nameOfClass) + "." + std::string(nameOfFunction);
}

}  // namespace

std::string ErrorStrings::IndexOutOfRange(int outOfRangeIndexValue, std::string_view indexVariableName, int minValidIndex,
                                          int arrayLength) {
  const std::string range = " with an invalid value of " + std::to_string(outOfRangeIndexValue) + "(outside range of " +
                            std::to_string(minValidIndex) + " to " + std::to_string(arrayLength - 1) + ")";
  if (indexVariableName.empty()) return "Error OOR - recieved an index" + range;
  return "Error OOR - recieved an '" + std::string(indexVariableName) + "' index" + range;
}

std::string ErrorStrings::NoComponentFoundText(const std::string& fullTypeName, const engine::GameObject* gameObject) {
  const std::string start = "Error UFC - unable to find a " + fullTypeName + " Component under " + kSceneObjectName;
  if (gameObject == nullptr || gameObject->IsDestroying()) {
    return start + " - because the " + kSceneObjectName + " was null!";
  }
  return start + " named " + gameObject->Name();
}

std::string ErrorStrings::NullText(const std::string& fullTypeName, std::string_view name, std::string_view parentName) {
  std::string text = "Error NUL - recieved null " + fullTypeName + "-type variable named '" + std::string(name) + "'";
  if (!parentName.empty()) text += " under parent " + std::string(parentName);
  return text;
}

std::string ErrorStrings::ValueUneven(int unevenInteger, std::string_view nameOfInteger) {
  return "Error UEI - recieved uneven integer value of " + std::to_string(unevenInteger) + " for '" +
         std::string(nameOfInteger) + "'";
}

std::string ErrorStrings::ValueUneven(float unevenFloat, std::string_view nameOfFloat) {
  return "Error UEV - recieved uneven integer value of " + number_text::General(unevenFloat) + " for '" +
         std::string(nameOfFloat) + "'";
}

std::string ErrorStrings::FunctionAlreadyInitialized(std::string_view nameOfFunction) {
  return "Error AIN - attempt to initalize '" + std::string(nameOfFunction) + "' more than once";
}

std::string ErrorStrings::FunctionAlreadyInitialized(std::string_view nameOfFunction, std::string_view nameOfClass) {
  return "Error AIN - attempt to initalize '" + Qualified(nameOfFunction, nameOfClass) + "' more than once";
}

std::string ErrorStrings::FunctionNotInitialized(std::string_view nameOfFunction) {
  return "Error NIN - attempt to call function '" + std::string(nameOfFunction) + "' befores it was full initialized";
}

std::string ErrorStrings::FunctionNotInitialized(std::string_view nameOfFunction, std::string_view nameOfClass) {
  return "Error NIN - attempt to call function '" + Qualified(nameOfFunction, nameOfClass) +
         "' befores it was full initialized";
}

std::string ErrorStrings::FunctionNotOverriden(std::string_view nameOfFunction) {
  return "Error NOR - the function '" + std::string(nameOfFunction) + "' was NOT overriden by a subclass as expected";
}

std::string ErrorStrings::FunctionNotOverriden(std::string_view nameOfFunction, std::string_view nameOfClass) {
  return "Error NOR - the function '" + Qualified(nameOfFunction, nameOfClass) +
         "' was NOT overriden by a subclass as expected";
}

std::string ErrorStrings::Impossible() { return "Error IMP - the impossible has happened!  REPENT!!"; }

std::string ErrorStrings::NullButton() { return "Error UHB - attempt to activate a null button"; }

std::string ErrorStrings::UncodedButton(const engine::Transform* button) {
  if (button == nullptr || button->IsDestroying()) return NullButton();
  return "Error UHB - attempt to activate button named '" + button->Name() +
         "' when no code has been written to handle what that button does when activated";
}

std::string ErrorStrings::UncodedButton(const engine::GameObject* button) {
  if (button == nullptr || button->IsDestroying()) return NullButton();
  return UncodedButton(button->GetTransform());
}

std::string ErrorStrings::UncodedButton(const engine::Component* button) {
  if (button == nullptr || button->IsDestroying()) return NullButton();
  return UncodedButton(button->GetTransform());
}

std::string ErrorStrings::An(std::string_view text) {
  const char first = text.empty() ? '\0' : text.front();
  const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
  return (vowel ? "an " : "a ") + std::string(text);
}
