#pragma once
// The colour object of the world look: one RGBA colour held as floats, built from bytes or floats, with a
// small colour arithmetic. Themes hold their colours as shared objects (two fields may hold one object), so
// `SmartColor` is handed around as a `SmartColorPtr` and equality is identity.
//
// Integer components are bytes (divided by 255), float components are taken as they are, a missing alpha
// is opaque, a single value is a grey, and the two-colour forms blend. Nothing clamps a colour on
// construction or change: only the blend weights and a clamped saturation clamp.
//
// Each operation family comes in three result forms: the in-place verb (`Darken`) stores the result and
// returns it, the value form (`GetDarkened`) returns a colour value, and the copy form (`GetDarkenedCopy`)
// returns a new object. The half and multiply families name theirs the other way round: `GetHalf` gives
// the new object and `GetHalfAsColor` the value.

#include <memory>
#include <optional>
#include <string>

#include "engine/math/types.h"

class SmartColor;
using SmartColorPtr = std::shared_ptr<SmartColor>;

class SmartColor {
 public:
  using Value = engine::Color;

  // ---- constructors, by argument kind ------------------------------------------------------------------
  explicit SmartColor(int value);
  SmartColor(int value, int alpha);
  SmartColor(int red, int green, int blue);
  SmartColor(int red, int green, int blue, int alpha);
  SmartColor(int value, float alpha);
  SmartColor(int red, int green, int blue, float alpha);
  explicit SmartColor(float value);
  SmartColor(float value, float alpha);
  SmartColor(float value, int alpha);
  SmartColor(float red, float green, float blue);
  SmartColor(float red, float green, float blue, float alpha);
  SmartColor(float red, float green, float blue, int alpha);
  explicit SmartColor(const Value& color);
  // Blends of two colours: halfway, or by a weight clamped to 0..1.
  SmartColor(const Value& first, const Value& second, float weight = 0.5f);
  SmartColor(const SmartColor& first, const SmartColor& second, float weight = 0.5f);
  SmartColor(const Value& first, const SmartColor& second, float weight = 0.5f);
  SmartColor(const SmartColor& first, const Value& second, float weight = 0.5f);

  template <class... Args>
  static SmartColorPtr Make(Args&&... args) {
    return std::make_shared<SmartColor>(std::forward<Args>(args)...);
  }

  // The shared constants, made on first use. They are ordinary objects: changing one in place changes it
  // for every holder.
  static const SmartColorPtr& Black();
  static const SmartColorPtr& Gray();
  static const SmartColorPtr& White();
  static const SmartColorPtr& Red();
  static const SmartColorPtr& Green();
  static const SmartColorPtr& Blue();
  static const SmartColorPtr& Cyan();
  static const SmartColorPtr& Yellow();
  static const SmartColorPtr& Magenta();
  static const SmartColorPtr& Null();  // fully transparent black

  // ---- reading ---------------------------------------------------------------------------------------
  float red() const { return color.r; }
  float green() const { return color.g; }
  float blue() const { return color.b; }
  float alpha() const { return color.a; }
  float r() const { return color.r; }
  float g() const { return color.g; }
  float b() const { return color.b; }
  float a() const { return color.a; }
  // The whole colour, alpha included.
  const Value& rgb() const { return color; }
  bool HasAlpha() const { return color.a < 1.0f; }
  bool HasNotAlpha() const { return !(color.a < 1.0f); }
  const Value& Get() const { return color; }
  SmartColorPtr GetCopy() const { return Make(color); }

  // ---- static colour arithmetic on colour values ----------------------------------------------------------
  static Value GetDesaturated(const Value& color, float ammount = 1.0f);
  static Value GetSaturated(const Value& color, float ammount, bool clamp);
  static Value GetSaturated(const Value& color) { return GetSaturated(color, 1.0f, true); }
  static Value GetSaturated(const Value& color, bool clamp) { return GetSaturated(color, 1.0f, clamp); }
  static Value GetSaturated(const Value& color, float ammount) { return GetSaturated(color, ammount, true); }
  static Value GetLightened(const Value& color, float ammount);
  static Value GetDarkened(const Value& color, float ammount);
  // r + g + b, unweighted (0..3).
  static float GetLuminosity(const Value& color) { return color.r + color.g + color.b; }
  static float GetLuminosity(const SmartColor& color) { return GetLuminosity(color.color); }
  static float GetAverage(const Value& color) { return (color.r + color.g + color.b) / 3.0f; }
  // The second when it is the more luminous, otherwise the first.
  static Value GetLightest(const Value& firstColor, const Value& secondColor);
  static const SmartColorPtr& GetLightest(const SmartColorPtr& firstColor, const SmartColorPtr& secondColor);
  static Value GetBlended(const Value& firstColor, const Value& secondColor, float blendPercent);
  static SmartColorPtr GetBlended(const SmartColor& firstColor, const SmartColor& secondColor, float blendPercent);

  // ---- instance forms ----------------------------------------------------------------------------------
  Value Desaturate(float ammount = 1.0f) { return color = GetDesaturated(color, ammount); }
  Value GetDesaturated(float ammount = 1.0f) const { return GetDesaturated(color, ammount); }
  SmartColorPtr GetDesaturatedCopy(float ammount = 1.0f) const { return Make(GetDesaturated(ammount)); }

  Value Saturate(float ammount = 1.0f) { return color = GetSaturated(color, ammount, true); }
  Value GetSaturated() const { return GetSaturated(color, 1.0f, true); }
  Value GetSaturated(float ammount) const { return GetSaturated(color, ammount, true); }
  Value GetSaturated(bool clamp) const { return GetSaturated(color, 1.0f, clamp); }
  Value GetSaturated(float ammount, bool clamp) const { return GetSaturated(color, ammount, clamp); }
  SmartColorPtr GetSaturatedCopy() const { return Make(GetSaturated()); }
  SmartColorPtr GetSaturatedCopy(float ammount) const { return Make(GetSaturated(ammount)); }
  SmartColorPtr GetSaturatedCopy(bool clamp) const { return Make(GetSaturated(clamp)); }
  SmartColorPtr GetSaturatedCopy(float ammount, bool clamp) const { return Make(GetSaturated(ammount, clamp)); }

  Value Lighten(float ammount) { return color = GetLightened(color, ammount); }
  Value GetLightened(float ammount) const { return GetLightened(color, ammount); }
  SmartColorPtr GetLightenedCopy(float ammount) const { return Make(GetLightened(ammount)); }

  Value Darken(float ammount) { return color = GetDarkened(color, ammount); }
  Value GetDarkened(float ammount) const { return GetDarkened(color, ammount); }
  SmartColorPtr GetDarkenedCopy(float ammount) const { return Make(GetDarkened(ammount)); }

  // Saturated by the ammount (clamped), then darkened by it.
  Value GetBurnt(float ammount) const { return GetDarkened(GetSaturated(color, ammount, true), ammount); }
  SmartColorPtr GetBurntCopy(float ammount) const { return Make(GetBurnt(ammount)); }

  Value GetBlended(const Value& blendedColor, float blendPercent) const { return GetBlended(color, blendedColor, blendPercent); }
  Value GetBlended(const SmartColor& blendedColor, float blendPercent) const {
    return GetBlended(color, blendedColor.color, blendPercent);
  }
  SmartColorPtr GetBlendedCopy(const Value& blendedColor, float blendPercent) const {
    return Make(GetBlended(blendedColor, blendPercent));
  }
  SmartColorPtr GetBlendedCopy(const SmartColor& blendedColor, float blendPercent) const {
    return Make(GetBlended(blendedColor, blendPercent));
  }

  Value GetHalfAsColor(bool halveAlpha = false) const { return GetMultAsColor(0.5f, halveAlpha); }
  SmartColorPtr GetHalf(bool halveAlpha = false) const { return Make(GetHalfAsColor(halveAlpha)); }
  Value GetMultAsColor(float multiplier, bool multiplyAlpha = false) const;
  SmartColorPtr GetMult(float multiplier, bool multiplyAlpha = false) const { return Make(GetMultAsColor(multiplier, multiplyAlpha)); }
  Value GetAlphaMultAsColor(float alphaMultiplier) const { return {color.r, color.g, color.b, color.a * alphaMultiplier}; }
  SmartColorPtr GetAlphaMult(float alphaMultiplier) const { return Make(GetAlphaMultAsColor(alphaMultiplier)); }

  void MakeOpaque() { color.a = 1.0f; }
  void MakeInvisible() { color.a = 0.0f; }
  void SetAlphaTo(float alphaWeight) { color.a = alphaWeight; }
  void SetAlphaTo(int alphaValue) { color.a = static_cast<float>(alphaValue) / 255.0f; }
  float GetLuminosity() const { return GetLuminosity(color); }

  // "r, g, b" in bytes with one decimal, and ", a" as well when the colour is not opaque.
  std::string ToString() const;

 private:
  void ConfigureColorFloat(float redInput, float greenInput, float blueInput, float alphaInput,
                           std::optional<float> divider = std::nullopt);
  void ConfigureColorFloat(const Value& colorInput);
  static float Lerp(float firstValue, float secondValue, float weight);
  static float Diverge(float value, float comparisonValue, float weight, bool clamp);

  Value color{0.0f, 0.0f, 0.0f, 1.0f};
};
