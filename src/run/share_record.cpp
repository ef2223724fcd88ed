/*
 * Builds the record as ordered key and value pairs while the title grows beside them, each gem
 * wording wrapping the text so far.
 */
#include "run/share_record.h"

#include <fmt/format.h>

RunShareRecord BuildShareRecord(const ShareRecordFacts& f) {
  RunShareRecord record;
  record.emplace_back("World", f.worldName);
  record.emplace_back("Progress", f.progress);
  record.emplace_back("Highscore", f.highscore);
  std::string title = std::string(f.highscore ? "New Highscore of " : "I scored ") +
                      fmt::format("{0}% in World {1}", f.progress, f.worldName);
  if (f.gems > 0) {
    record.emplace_back("Gems", f.gems);
    // Tested first, so one gem of one reads "with 1 gem", not "ALL". With ten in the world, 10
    // gives "ALL", 9 "missing only 1" and 8 the plain count.
    if (f.gems == 1) {
      title = fmt::format("{0}, with 1 gem", title);
    } else if (f.gems == f.gemTotal) {
      title = fmt::format("{0}, with ALL gems!", title);
    } else if (f.gems == f.gemTotal - 1) {
      title = fmt::format("{0}, missing only 1 gem!", title);
    } else {
      title = fmt::format("{0}, with {1} gems", title, f.gems);
    }
  }
  record.emplace_back("Title", title + " #Quillmarch");
  return record;
}
