#pragma once
// The door through which a part of the game asks a part built after it. The lower part declares what it
// asks as a small interface whose operations answer for themselves while nobody is there, and derives it
// from Seam<Interface>; the later part implements it, and the shell's one wiring place (app/run_connection.cpp)
// installs its side at start-up; a side that stands for an object which comes and goes answers from the object
// while it stands. Current() is the side installed, or the interface's own answers.
//
//   class TrackRunServices : public Seam<TrackRunServices> {
//    public:
//     virtual void ShakeCamera(float force, bool postEffect) const {}  // nothing while no run is set up
//   };
//   TrackRunServices::Current().ShakeCamera(0.3f, true);
//
// A door whose own answers are what the game uses (tests install theirs to watch or steer it) says why in
// its header, and the wiring leaves it alone:
//   static constexpr std::string_view kWhyBuiltIn = "the shop is this platform's lottery page";
//
// Every door lists itself in the list of doors (DoorList) the first time a part of the game asks it or
// installs it, so the shell's wiring test walks the doors the game has, not a list kept by hand.

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// One door as the list of doors holds it.
struct DoorEntry {
  std::string name;             // the interface's class name, e.g. "GameManagerTunables::ServerReaders"
  std::string_view whyBuiltIn;  // empty for a door the wiring installs; else why its own answers are the game's
  bool (*installed)();
  void (*reset)();
};

class DoorList {
 public:
  // The doors listed so far, in the order they were listed.
  static const std::vector<DoorEntry>& All() { return Entries(); }
  static const DoorEntry* Find(std::string_view name);
  // Lists a door once; answers true so that a Seam can keep the answer as its listing's mark.
  static bool Add(const std::type_info& type, std::string_view whyBuiltIn, bool (*installed)(), void (*reset)());

 private:
  static std::vector<DoorEntry>& Entries() {
    static std::vector<DoorEntry> entries;
    return entries;
  }
};

template <typename Interface>
class Seam {
 public:
  static const Interface& Current() {
    static_cast<void>(s_listed);
    return *Slot();
  }
  static bool IsInstalled() {
    static_cast<void>(s_listed);
    return Slot() != &Answers();
  }
  // Installs a later part's side, which must outlive its use; null puts the interface's own answers back.
  // Answers the side installed before, null when that was the interface's own answers.
  static const Interface* Install(const Interface* side) {
    const Interface* previous = IsInstalled() ? Slot() : nullptr;
    Slot() = side ? side : &Answers();
    return previous;
  }
  static void Reset() { Install(nullptr); }

 private:
  static constexpr std::string_view WhyBuiltIn() {
    if constexpr (requires { Interface::kWhyBuiltIn; }) {
      static_assert(!std::string_view(Interface::kWhyBuiltIn).empty(), "a door that keeps its own answers says why");
      return Interface::kWhyBuiltIn;
    } else {
      return {};
    }
  }
  static const Interface& Answers() {
    static const Interface answers{};
    return answers;
  }
  static const Interface*& Slot() {
    static const Interface* installed = &Answers();
    return installed;
  }
  static inline const bool s_listed = DoorList::Add(typeid(Interface), WhyBuiltIn(), &IsInstalled, &Reset);
};
