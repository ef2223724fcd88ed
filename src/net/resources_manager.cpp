/*
 * Holds the one path-to-asset map that the header's templates share, built on first use.
 */
#include "net/resources_manager.h"

std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>>& ResourcesManager::Cache() {
  static std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>> cache;
  return cache;
}
