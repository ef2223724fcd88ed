#pragma once
// Elastic: the exponential smoother. A value follows its target by a fraction of the remaining distance
// at every Update, the fraction being tension × smoothed frame time (clamped to 0..1). Once the value is
// within the margin of the target it snaps onto it and rests. An optional friction ramps the tension up
// from zero after every new target: full strength is reached once the frame times read during the ramp
// add up to friction / 10 seconds.
//
// The owner calls Update once per frame; Update() reads the engine's smoothed frame time, and
// Update(float) takes it from the caller. Single smooths one value; Advanced adds a temporary tension that
// lasts until the value next settles; AdvancedPredefined keeps a preset temporary tension.

#include <memory>
#include <string>

class Elastic {
 public:
  static constexpr const char* defaultFloatToStringFormat = "0.00";
  static constexpr float defaultMargin = 0.001f;
  static constexpr float defaultTension = 1.0f;
  static constexpr float defaultTemporaryTension = 1.0f;

  class Single;
  class Advanced;
  class AdvancedPredefined;
  class ClassTypeSet;
  class Pair;
  class Trio;
  class Quad;
  class Quint;
  class Hex;
};

class Elastic::Single {
 public:
  Single() : Single(defaultTension) {}
  explicit Single(float tension, float startingValue = 0.0f, float friction = 0.0f, float margin = defaultMargin) {
    InitializeElastic(tension, startingValue, friction, margin);
  }
  virtual ~Single() = default;

  // One smoothing step with the engine's smoothed frame time, or with the one given.
  void Update();
  void Update(float smoothedDeltaTime);
  // A target approximately equal to the current one changes nothing, not even a running ramp.
  void SetTarget(float newTargetValue);
  void SetTargetAndUpdate(float newTargetValue) {
    SetTarget(newTargetValue);
    Update();
  }
  // Jumps to the target and rests there.
  void ForceSetTarget(float newTargetValue) {
    m_targetValue = newTargetValue;
    Reset();
  }
  virtual void SetTension(float newTension) { m_tension->Set(newTension); }
  void SetMargin(float newMargin) { m_margin = newMargin; }

  float TargetValue() const { return m_targetValue; }
  float SmoothValue() const { return m_smoothValue; }
  bool HasStopped() const { return m_hasStopped; }
  bool IsMoving() const { return !m_hasStopped; }
  bool IsCentered() const { return m_isCentered; }
  bool IsNotCentered() const { return !m_isCentered; }
  float Margin() const { return m_margin; }
  // The tension in force, without advancing its ramp.
  float CurrentTension() const { return m_tension->Peek(); }

  // "Tension: 12.00, Margin 0.0100" (the margin only when it is not the default).
  std::string GetAttributesString() const;
  virtual std::string ToString() const { return ToString(false); }
  // "Elastic - TargetValue 1.00[, SmoothValue …][, attributes]".
  virtual std::string ToString(bool showAttributes) const;

 protected:
  class Tension {
   public:
    static constexpr float timeMultiplier = 10.0f;

    Tension(float value, float friction);
    void Set(float newValue) { value = newValue; }
    // The tension for this step; during a ramp each read advances it by the frame time.
    float Get(float smoothedDeltaTime);
    // The same value without advancing the ramp.
    float Peek() const;
    void Reset();
    std::string ToString() const;

   private:
    float friction;
    bool frictionEnabled = false;
    float value;
    bool hasFriction = false;
    float frictionPercent = 0;
  };

  void InitializeElastic(float tension, float startingValue, float friction, float margin);
  static float Lerp(float first, float second, float weight);
  void Reset();
  virtual void OnReset() {}

  std::unique_ptr<Tension> m_tension;
  float m_margin = defaultMargin;
  float m_startingValue = 0;
  float m_targetValue = 0;
  float m_smoothValue = 0;
  bool m_hasStopped = true;

 private:
  bool m_isCentered = true;
};

class Elastic::Advanced : public Elastic::Single {
 public:
  Advanced() : Single() {}
  explicit Advanced(float tension, float startingValue = 0.0f, float friction = 0.0f, float margin = defaultMargin)
      : Single(tension, startingValue, friction, margin) {}

  // A new tension without friction; while a temporary tension is in force it replaces the regular one
  // kept aside.
  void SetTension(float newTension) override;
  // In force until the value next settles (or is forced); a second call keeps the regular tension stored
  // by the first.
  void SetTemporaryTension(float temporaryTension);
  void SetTemporaryTensionAndTarget(float newTargetValue, float temporaryTension) {
    SetTarget(newTargetValue);
    SetTemporaryTension(temporaryTension);
  }
  bool UsingTemporaryTension() const { return usingTemporaryTension; }

  std::string ToString() const override { return ToString(true); }
  std::string ToString(bool showAttributes) const override;

 protected:
  void OnReset() override;
  virtual void OnSetTemporaryTension(float /*temporaryTension*/) {}

  std::unique_ptr<Tension> storedTension;
  bool usingTemporaryTension = false;
};

class Elastic::AdvancedPredefined : public Elastic::Advanced {
 public:
  AdvancedPredefined() : Advanced(), temporaryTensionAmmount(defaultTemporaryTension) {}
  AdvancedPredefined(float tension, float temporaryTension, float startingValue = 0.0f, float friction = 0.0f,
                     float margin = defaultMargin)
      : Advanced(tension, startingValue, friction, margin), temporaryTensionAmmount(temporaryTension) {}

  void SetTemporaryTensionTarget(float newTargetValue) {
    SetTarget(newTargetValue);
    SetTemporaryTension(temporaryTensionAmmount);
  }
  float TemporaryTensionAmmount() const { return temporaryTensionAmmount; }

 protected:
  void OnSetTemporaryTension(float temporaryTension) override { temporaryTensionAmmount = temporaryTension; }

 private:
  float temporaryTensionAmmount;
};
