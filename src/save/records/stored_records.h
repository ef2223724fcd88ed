#pragma once
// A launch of the game reads the stored records afresh: what each record loaded from the store, or worked out
// from it, is forgotten, so that its next use reads the store installed now. The launcher does it at every
// launch (in a test process one launch follows another, each over a store of its own); a test that stands in
// for a launch without booting the game does it too.

namespace stored_records {

// The persisted values, the levels' progress, the props' seeding and the profiler's play start and ratios.
void ReadAnew();

}  // namespace stored_records
