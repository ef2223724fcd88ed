#pragma once
// TimePeices: frame-time timers. Each piece advances by the engine's smoothed frame time only when its
// owner updates it, once per frame; none of them reads the clock by itself.
//   Timer    runs up to its length and stops there (or keeps counting with canOverflow).
//   Ticker   counts how many times its length has passed, restarting at every tick.
//   Stepper  turns a ticker's ticks into a value that climbs in equal steps to a final value.
// A randomised piece draws its length from the seeded random source at every reset. A zero length makes
// the percentages infinite or undefined; nothing guards against it.

#include <optional>

#include "util/math/range.h"

class TimePeices {
 public:
  class ClasstypeTimePeices {
   public:
    virtual ~ClasstypeTimePeices() = default;

    bool isRandomized = false;
    std::optional<MathUtils::Range> rangeLength;  // the bounds of a randomised length
    bool canOverflow = false;  // keep counting past Length instead of stopping there
    float Length = 0.0f;       // seconds
    float TimeElapsed = 0.0f;  // seconds
    bool HasElapsed = false;

    float TimeLeft() const { return Length - TimeElapsed; }
    float PercentElapsed() const { return TimeElapsed / Length; }
    float PercentLeft() const { return (Length - TimeElapsed) / Length; }

    // A randomised piece draws a new length; then the elapsed time starts again from 0.
    void Reset();
    // A new length followed by a reset (which, for a randomised piece, draws a length at once).
    void SetLength(float newLength);
    void SetLength(float newLength, bool resetNow);

   protected:
    ClasstypeTimePeices() = default;
    void InitializeTimePeice(float length) { InitializeTimePeice(length, false); }
    void InitializeTimePeice(float length, bool overflow);
    void InitializeRandomTimePeice(float minLength, float maxLength);
    // Adds one smoothed frame time, stopping at Length unless canOverflow.
    void UpdateTime();
  };

  class Timer : public ClasstypeTimePeices {
   public:
    explicit Timer(float length) { InitializeTimePeice(length); }
    Timer(float minLength, float maxLength) { InitializeRandomTimePeice(minLength, maxLength); }

    void Update() { UpdateTime(); }
    bool UpdateAndCheckHasElapsed() {
      UpdateTime();
      return HasElapsed;
    }
    // True once per elapsed length, restarting from 0 at that call.
    bool UpdateAndRestetIfHasElapsed();

   protected:
    Timer() = default;
  };

  class Ticker : public ClasstypeTimePeices {
   public:
    explicit Ticker(float length) { InitializeTicker(length); }
    Ticker(float minLength, float maxLength) { InitializeTicker(minLength, maxLength); }

    int Ticks = 0;            // lengths passed since the last tick reset
    bool JustTicked = false;  // true only between a ticking Tick and the next Tick

    bool WasFirstTick() const { return Ticks == 1; }
    bool WasntFirstTick() const { return Ticks != 1; }

    // Advances; when the length has passed, restarts (dropping the time beyond the length, so at most one
    // tick per call however long the frame), counts the tick and answers true.
    bool Tick();
    void ResetTicks() { Ticks = 0; }
    void ResetAll() {
      Reset();
      Ticks = 0;
    }

   protected:
    Ticker() = default;
    void InitializeTicker(float length) {
      InitializeTimePeice(length);
      Ticks = 0;
    }
    void InitializeTicker(float minLength, float maxLength) {
      InitializeRandomTimePeice(minLength, maxLength);
      Ticks = 0;
    }
  };

  // A value recomputed only when its ticker ticks.
  class ClasstypeAutoTickers {
   public:
    virtual ~ClasstypeAutoTickers() = default;

    // Advances the ticker; true at the very first call and at every tick, when the value is stale.
    bool UpdateAndCheckIfChanged();
    int ticks() const { return tickTimer.Ticks; }

    bool isValueCurrent = false;
    bool firstRead = true;
    Ticker tickTimer{0.0f};

   protected:
    ClasstypeAutoTickers() = default;
    void InitializeAutoTicker(float tickTime);

   private:
    void Reset();
  };

  // Climbs from startingValue to finalValue in steps of stepHeight of the climb, one step per
  // stepHeight × totalTime seconds, and stays at finalValue.
  class Stepper : public ClasstypeAutoTickers {
   public:
    static constexpr float defaultSteps = 5.0f;

    explicit Stepper(float totalTime) : Stepper(totalTime, 1.0f / defaultSteps, 1.0f, 0.0f) {}
    Stepper(float totalTime, int steps) : Stepper(totalTime, StepFor(steps), 1.0f, 0.0f) {}
    Stepper(float totalTime, int steps, float finalValue) : Stepper(totalTime, StepFor(steps), finalValue, 0.0f) {}
    Stepper(float totalTime, int steps, float finalValue, float startingValue)
        : Stepper(totalTime, StepFor(steps), finalValue, startingValue) {}
    Stepper(float totalTime, float stepHeight) : Stepper(totalTime, stepHeight, 1.0f, 0.0f) {}
    Stepper(float totalTime, float stepHeight, float finalValue) : Stepper(totalTime, stepHeight, finalValue, 0.0f) {}
    Stepper(float totalTime, float stepHeight, float finalValue, float startingValue) {
      Initialize(totalTime, stepHeight, finalValue, startingValue);
    }

    // The value at the current tick; finalValue once reached.
    float GetValue();

    float stepHeight = 0.0f;  // fraction of the climb made at each tick, strictly between 0 and 1
    float valueStored = 0.0f;
    MathUtils::Range valueRange{0.0f, 1.0f};  // starting value to final value
    bool HasElapsed = false;                  // the final value is reached

   private:
    static float StepFor(int steps) { return 1.0f / static_cast<float>(steps); }
    // A step height outside (0, 1) falls back to 1 / defaultSteps.
    void Initialize(float totalTime, float stepHeight, float finalValue, float startingValue);
  };
};
