#pragma once
// The engine test fixture lives with the other shared test helpers; this name keeps older includes working.
#include "support/engine_fixture.h"
