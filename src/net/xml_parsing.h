#pragma once
// At start-up, reads the links document (Constants::xmlLink) and copies its values into the scene's
// constants object, then lets the launcher apply them (ConstantsApplier::UpdateConstants), which always runs:
// at once without a network, after the document otherwise, whether or not it could be read.
//
// The document: <DATA><LINKS><DATA_URL/><ADI/><USE_NEW_URI/><MGS/><REWARDID/></LINKS>...</DATA>. It is read
// whole into records first; the constants change only when every LINKS element has all five children and
// every ADI is a number (the last LINKS wins), else nothing is copied and a line is logged. DATA_URL is taken
// only when it is an https address on one of the configured content hosts ("contentHosts" of the server
// settings).
//
// Template properties: "gameLaunger" (a reference to the component that applies the constants, the
// launcher), "constants" (a reference).

#include <optional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
}
class Constants;

class XMLParsing : public engine::Component {
 public:
  struct Links {
    std::string dataURL;
    float AdsInterval = 0.0f;
    std::string UseNewURI;
    std::string MoreGames;
    std::string RewardID;
  };

  engine::Handle<engine::Component> gameLaunger;
  engine::Handle<Constants> constants;
  std::string mydownloadString;

  void Start() override;
  void Properties(engine::PropertyIO& io);

  // Every LINKS element of a document, or nothing (with `why` set) when one is incomplete or unreadable.
  static std::optional<std::vector<Links>> ReadDocument(const std::string& text, std::string* why);
  // Copies the last record into `constants`; a DATA_URL off the content hosts is logged and left out.
  static void Apply(const Links& links, Constants& constants);
  // Whether `url` is https on one of the configured content hosts.
  static bool IsContentAddress(const std::string& url);

 private:
  engine::Routine LoadLinks();
  void UpdateConstants();
};
