#pragma once
// The door through which a part of the game asks a part built after it. The lower part declares what it
// asks as a small interface whose operations answer for themselves while nobody is there, and derives it
// from Seam<Interface>; the later part implements it and installs its side, once at start-up or while the
// object that answers stands. Current() is the side installed, or the interface's own answers.
//
//   class TrackRunServices : public Seam<TrackRunServices> {
//    public:
//     virtual void ShakeCamera(float force, bool postEffect) const {}  // nothing while no run is set up
//   };
//   TrackRunServices::Current().ShakeCamera(0.3f, true);

template <typename Interface>
class Seam {
 public:
  static const Interface& Current() { return *Slot(); }
  static bool IsInstalled() { return Slot() != &Answers(); }
  // Installs a later part's side, which must outlive its use; null puts the interface's own answers back.
  static void Install(const Interface* side) { Slot() = side ? side : &Answers(); }
  static void Reset() { Install(nullptr); }

 private:
  static const Interface& Answers() {
    static const Interface answers{};
    return answers;
  }
  static const Interface*& Slot() {
    static const Interface* installed = &Answers();
    return installed;
  }
};
