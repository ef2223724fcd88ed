/*
 * Builds RGBA colours from bytes or floats and does the arithmetic behind the desaturate,
 * saturate, lighten, darken and blend families. The constructors end in ConfigureColorFloat, which
 * stores the channels as floats. The static functions take colours and return results without
 * changing their inputs; the header's in-place and copy forms wrap them. Saturation moves each
 * channel relative to the average of the three, with Lerp going towards it and Diverge away from
 * it, while lightening and blending go through Blend.
 */
#include "render/look/smart_color.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "util/math/math_utils.h"

namespace {

constexpr float kByte = 255.0f;

// Equal within a millionth of the larger size, or within a few of the smallest float steps near zero.
bool Approximately(float x, float y) {
  // The second term keeps the tolerance above zero, so 0 compared with 0 still passes the strict
  // test below. Against 0 the relative term can never be enough, so a weight of 0.0001 is not
  // taken for zero.
  const float tolerance =
      std::max(0.000001f * std::max(std::fabs(x), std::fabs(y)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(x - y) < tolerance;
}

// Mixes all four channels, alpha included. The weight is clamped, so the result never leaves the
// span between x and y.
SmartColor::Value Blend(const SmartColor::Value& x, const SmartColor::Value& y, float t) {
  const float w = MathUtils::Clamp01(t);
  return x + (y - x) * w;
}

}  // namespace

SmartColor::SmartColor(int value) { ConfigureColorFloat(value, value, value, kByte, kByte); }
SmartColor::SmartColor(int value, int alpha) { ConfigureColorFloat(value, value, value, alpha, kByte); }
SmartColor::SmartColor(int red, int green, int blue) { ConfigureColorFloat(red, green, blue, kByte, kByte); }
SmartColor::SmartColor(int red, int green, int blue, int alpha) { ConfigureColorFloat(red, green, blue, alpha, kByte); }
// The divider applies to alpha too, so a 0..1 alpha is scaled up to bytes first and comes back
// unchanged apart from rounding.
SmartColor::SmartColor(int value, float alpha) { ConfigureColorFloat(value, value, value, alpha * kByte, kByte); }
SmartColor::SmartColor(int red, int green, int blue, float alpha) {
  ConfigureColorFloat(red, green, blue, alpha * kByte, kByte);
}
SmartColor::SmartColor(float value) { ConfigureColorFloat(value, value, value, 1.0f); }
SmartColor::SmartColor(float value, float alpha) { ConfigureColorFloat(value, value, value, alpha); }
// No divider is passed, because the float channel is already in its final scale; only the byte
// alpha is divided, here.
SmartColor::SmartColor(float value, int alpha) {
  ConfigureColorFloat(value, value, value, static_cast<float>(alpha) / kByte);
}
SmartColor::SmartColor(float red, float green, float blue) { ConfigureColorFloat(red, green, blue, 1.0f); }
SmartColor::SmartColor(float red, float green, float blue, float alpha) { ConfigureColorFloat(red, green, blue, alpha); }
SmartColor::SmartColor(float red, float green, float blue, int alpha) {
  ConfigureColorFloat(red, green, blue, static_cast<float>(alpha) / kByte);
}
SmartColor::SmartColor(const Value& color) { ConfigureColorFloat(color); }
SmartColor::SmartColor(const Value& first, const Value& second, float weight) {
  ConfigureColorFloat(Blend(first, second, weight));
}
SmartColor::SmartColor(const SmartColor& first, const SmartColor& second, float weight)
    : SmartColor(first.color, second.color, weight) {}
SmartColor::SmartColor(const Value& first, const SmartColor& second, float weight) : SmartColor(first, second.color, weight) {}
SmartColor::SmartColor(const SmartColor& first, const Value& second, float weight) : SmartColor(first.color, second, weight) {}

void SmartColor::ConfigureColorFloat(float redInput, float greenInput, float blueInput, float alphaInput,
                                     std::optional<float> divider) {
  // With a divider all four inputs are on the byte scale, so 128 is stored as about 0.502. Without
  // one they are stored as given.
  if (divider) {
    redInput /= *divider;
    greenInput /= *divider;
    blueInput /= *divider;
    alphaInput /= *divider;
  }
  color = Value(redInput, greenInput, blueInput, alphaInput);
}

void SmartColor::ConfigureColorFloat(const Value& colorInput) { color = colorInput; }

// Each accessor holds its object in a function-local static, so it is built on the first call and
// later calls return the same pointer.
#define TR_SMART_COLOR_CONSTANT(Name, ...)            \
  const SmartColorPtr& SmartColor::Name() {           \
    static const SmartColorPtr constant = Make(__VA_ARGS__); \
    return constant;                                  \
  }
// The arguments are ints, which selects the byte constructors; written as floats, 255 would be
// stored as 255.0. Null uses the four-argument form to give alpha 0.
TR_SMART_COLOR_CONSTANT(Black, 0, 0, 0)
TR_SMART_COLOR_CONSTANT(Gray, 128, 128, 128)
TR_SMART_COLOR_CONSTANT(White, 255, 255, 255)
TR_SMART_COLOR_CONSTANT(Red, 255, 0, 0)
TR_SMART_COLOR_CONSTANT(Green, 0, 255, 0)
TR_SMART_COLOR_CONSTANT(Blue, 0, 0, 255)
TR_SMART_COLOR_CONSTANT(Cyan, 0, 255, 255)
TR_SMART_COLOR_CONSTANT(Yellow, 255, 255, 0)
TR_SMART_COLOR_CONSTANT(Magenta, 255, 0, 255)
TR_SMART_COLOR_CONSTANT(Null, 0, 0, 0, 0)
#undef TR_SMART_COLOR_CONSTANT

float SmartColor::Lerp(float firstValue, float secondValue, float weight) {
  // Weights at either end return the input itself, free of rounding. The weight is not clamped, so
  // values outside 0..1 extrapolate.
  if (Approximately(weight, 0.0f)) return firstValue;
  if (Approximately(weight, 1.0f)) return secondValue;
  return (1.0f - weight) * firstValue + weight * secondValue;
}

// Pushes value away from comparisonValue by weight times their distance: 0.8 against 0.5 at weight
// 0.5 gives 0.95. The clamp limits the result, not the weight.
float SmartColor::Diverge(float value, float comparisonValue, float weight, bool clamp) {
  float result;
  if (Approximately(weight, 0.0f)) {
    result = value;
  } else if (Approximately(weight, 1.0f)) {
    result = 2.0f * value - comparisonValue;
  } else {
    result = value + (value - comparisonValue) * weight;
  }
  return clamp ? MathUtils::Clamp01(result) : result;
}

// Pulls each channel towards the average: (0.9, 0.3, 0.3) averages 0.5, so an ammount of 0.5 gives
// (0.7, 0.4, 0.4). The result is opaque whatever alpha came in, even for an ammount of 0.
SmartColor::Value SmartColor::GetDesaturated(const Value& color, float ammount) {
  const float m = GetAverage(color);
  return {Lerp(color.r, m, ammount), Lerp(color.g, m, ammount), Lerp(color.b, m, ammount), 1.0f};
}

// At ammount 1, (0.8, 0.5, 0.2) spreads to about (1.1, 0.5, -0.1), which the clamp turns into (1,
// 0.5, 0). Alpha is replaced by 1.
SmartColor::Value SmartColor::GetSaturated(const Value& color, float ammount, bool clamp) {
  const float m = GetAverage(color);
  return {Diverge(color.r, m, ammount, clamp), Diverge(color.g, m, ammount, clamp), Diverge(color.b, m, ammount, clamp), 1.0f};
}

SmartColor::Value SmartColor::GetLightened(const Value& color, float ammount) {
  if (Approximately(ammount, 0.0f)) return color;
  // A negative ammount is negated before it is handed over, so GetDarkened receives a positive one
  // and the two functions cannot call each other endlessly.
  if (ammount < 0.0f) return GetDarkened(color, -ammount);
  // The white target is opaque, so alpha rises as well: 0.5 lightened by 0.5 becomes 0.75.
  return Blend(color, Value(1.0f, 1.0f, 1.0f, 1.0f), ammount);
}

SmartColor::Value SmartColor::GetDarkened(const Value& color, float ammount) {
  if (Approximately(ammount, 0.0f)) return color;
  if (ammount < 0.0f) return GetLightened(color, -ammount);
  // An ammount of 0.25 keeps three quarters of each channel. Alpha becomes 1 here, whereas the
  // near-zero return above leaves it alone.
  const float f = 1.0f - ammount;
  return {f * color.r, f * color.g, f * color.b, 1.0f};
}

SmartColor::Value SmartColor::GetLightest(const Value& firstColor, const Value& secondColor) {
  return GetLuminosity(firstColor) < GetLuminosity(secondColor) ? secondColor : firstColor;
}

// Returns a reference to one of the two arguments, so the caller gets the same object, not a copy,
// and must keep that pointer alive while using the reference. Both pointers must be non-null; on a
// tie the first wins.
const SmartColorPtr& SmartColor::GetLightest(const SmartColorPtr& firstColor, const SmartColorPtr& secondColor) {
  return GetLuminosity(firstColor->color) < GetLuminosity(secondColor->color) ? secondColor : firstColor;
}

SmartColor::Value SmartColor::GetBlended(const Value& firstColor, const Value& secondColor, float blendPercent) {
  return Blend(firstColor, secondColor, blendPercent);
}

SmartColorPtr SmartColor::GetBlended(const SmartColor& firstColor, const SmartColor& secondColor, float blendPercent) {
  return firstColor.GetBlendedCopy(secondColor, blendPercent);
}

// The channels are not clamped, so a multiplier above 1 can take them past 1. Alpha is scaled only
// on request.
SmartColor::Value SmartColor::GetMultAsColor(float multiplier, bool multiplyAlpha) const {
  return {color.r * multiplier, color.g * multiplier, color.b * multiplier, multiplyAlpha ? color.a * multiplier : color.a};
}

std::string SmartColor::ToString() const {
  if (color.a < 1.0f) {
    return fmt::format("{0:.1f}, {1:.1f}, {2:.1f}, {3:.1f}", color.r * kByte, color.g * kByte, color.b * kByte, color.a * kByte);
  }
  return fmt::format("{0:.1f}, {1:.1f}, {2:.1f}", color.r * kByte, color.g * kByte, color.b * kByte);
}
