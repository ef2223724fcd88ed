/*
 * Builds the shared RecordServices on the first call, then returns that same object.
 */
#include "save/records/record_services.h"

RecordServices& RecordServices::Current() {
  static RecordServices services;
  return services;
}
