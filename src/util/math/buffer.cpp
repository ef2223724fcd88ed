/*
 * Implements the float and int windows over counters shared in ClasstypeBuffers. Those counters
 * decide which slots are valid: Add writes to the next free slot and advances them until the
 * window is full, after which it shifts the slots and leaves the counters alone. Queries read only
 * the filled slots, while ToString prints the whole array. The two windows differ mainly in how
 * they compare values and form the average.
 */
#include "util/math/buffer.h"

#include "app/core/debuger.h"
#include "util/math/number_text.h"

// Derived classes must size their array by the returned length, not the requested one: a request
// for 0 gives 1, and LengthMax() bounds the slot accesses.
int MathUtils::ClasstypeBuffers::InitializeBuffer(int length, bool clearCurrentValues) {
  if (length < 1) {
    Debuger::LogErrorFormat("MTUT: CTBF: ERROR: attempt to create a buffer of length {0} - overriding to length of 1", length);
    length = 1;
  }
  m_lengthMax = length;
  if (clearCurrentValues) Clear();
  return length;
}

// ---- Float window ----------------------------------------------------------------------------------------

void MathUtils::Buffer::SetNew(int newLength, bool clearCurrentValues) {
  const int length = InitializeBuffer(newLength, clearCurrentValues);
  // Every slot becomes zero even when the counters are kept.
  m_array.assign(static_cast<size_t>(length), 0.0f);
}

// With length 3, adding 1, 2, 3 fills slots 0 to 2; adding 4 then leaves 2, 3, 4. The total stays
// at 3, so the average still divides by 3.
void MathUtils::Buffer::Add(float valueToAdd) {
  if (!IsFilled()) {
    const int slot = NextFreeIndex();
    if (slot < LengthMax()) {
      m_array[static_cast<size_t>(slot)] = valueToAdd;
    } else {
      Debuger::LogErrorFormat("MTUT: FLBF: ERROR: attempt to add value {0} to index {1} of array of length {2}",
                              number_text::General(valueToAdd), slot, LengthMax());
    }
    AppendTotalsAndFlags();
    return;
  }
  // Runs upwards so that each slot is read before it is overwritten; only the oldest value, in
  // slot 0, is lost.
  for (int i = 0; i + 1 < LengthMax(); ++i) m_array[static_cast<size_t>(i)] = m_array[static_cast<size_t>(i + 1)];
  m_array[static_cast<size_t>(LengthMax() - 1)] = valueToAdd;
}

// One pass serves all five queries, with `c` as the best value so far or the running sum. For -3
// and 2, Minimum and Largest give -3, Maximum and Smallest give 2.
float MathUtils::Buffer::Get(Operation goal) const {
  if (IsEmpty()) return -1;
  float c = m_array[0];
  // A single value is its own extreme and average.
  if (!HasMultipleValues()) return c;
  const int slots = StoredSlots();
  for (int i = 1; i < slots; ++i) {
    const float s = m_array[static_cast<size_t>(i)];
    switch (goal) {
      case Operation::Minimum: if (s < c) c = s; break;
      case Operation::Maximum: if (s > c) c = s; break;
      case Operation::Smallest: if (MathUtils::IsSmaller(s, c)) c = s; break;
      case Operation::Largest: if (MathUtils::IsLarger(s, c)) c = s; break;
      case Operation::Average: c += s; break;
    }
  }
  // Values 1, 2 and 6 leave 9 in `c`, divided by 3 stored values.
  return goal == Operation::Average ? c / static_cast<float>(TotalStored()) : c;
}

float MathUtils::Buffer::GetLast() const {
  if (IsEmpty()) return -1;
  // Holds for both states: two values in a window of five give slot 1, a full window gives its
  // last slot.
  return m_array[static_cast<size_t>(StoredSlots() - 1)];
}

// Unfilled slots are not searched, so their zeros do not answer a query for 0.
bool MathUtils::Buffer::Contains(int queryValue) const {
  if (IsEmpty()) return false;
  const int slots = StoredSlots();
  for (int i = 0; i < slots; ++i) {
    if (MathUtils::ApproximatelyEqual(m_array[static_cast<size_t>(i)], static_cast<float>(queryValue))) return true;
  }
  return false;
}

std::string MathUtils::Buffer::ToString() const {
  if (IsEmpty()) return "Buffer: [empty]";
  std::string text = "Buffer: [" + number_text::Fixed(m_array[0], 2);
  // Goes through all slots, unlike the queries, so unused ones are printed as well.
  for (size_t i = 1; i < m_array.size(); ++i) text += ", " + number_text::General(m_array[i]);
  return text + "]";
}

// ---- Int window --------------------------------------------------------------------------------------------

void MathUtils::BufferInt::SetNewLength(int newLength, bool clearCurrentValues) {
  const int length = InitializeBuffer(newLength, clearCurrentValues);
  m_array.assign(static_cast<size_t>(length), 0);
}

// Fills and shifts in the same way as the float window.
void MathUtils::BufferInt::Add(int valueToAdd) {
  if (!IsFilled()) {
    const int slot = NextFreeIndex();
    if (slot < LengthMax()) {
      m_array[static_cast<size_t>(slot)] = valueToAdd;
    } else {
      Debuger::LogErrorFormat("MTUT: INBF: ERROR: attempt to add value {0} to index {1} of array of length {2}", valueToAdd,
                              slot, LengthMax());
    }
    AppendTotalsAndFlags();
    return;
  }
  for (int i = 0; i + 1 < LengthMax(); ++i) m_array[static_cast<size_t>(i)] = m_array[static_cast<size_t>(i + 1)];
  m_array[static_cast<size_t>(LengthMax() - 1)] = valueToAdd;
}

// Has no average case, since an int result would drop the fraction; AddAndGetAverage computes it
// separately.
int MathUtils::BufferInt::Get(Operation goal) const {
  if (IsEmpty()) return -1;
  int c = m_array[0];
  if (!HasMultipleValues()) return c;
  const int slots = StoredSlots();
  for (int i = 1; i < slots; ++i) {
    const int s = m_array[static_cast<size_t>(i)];
    switch (goal) {
      case Operation::Minimum: if (s < c) c = s; break;
      case Operation::Maximum: if (s > c) c = s; break;
      case Operation::Smallest: if (MathUtils::IsSmallerInt(s, c)) c = s; break;
      case Operation::Largest: if (MathUtils::IsLargerInt(s, c)) c = s; break;
    }
  }
  return c;
}

float MathUtils::BufferInt::AddAndGetAverage(int valueToAdd) {
  Add(valueToAdd);
  // Add has just stored a value, so slot 0 is valid here.
  if (!HasMultipleValues()) return static_cast<float>(m_array[0]);
  // The sum wraps rather than overflowing.
  unsigned sum = 0;
  const int slots = StoredSlots();
  for (int i = 0; i < slots; ++i) sum += static_cast<unsigned>(m_array[static_cast<size_t>(i)]);
  // The cast back to int restores the sign: -1 and -2 sum to 4294967293 unsigned, which becomes -3
  // and gives -1.5.
  return static_cast<float>(static_cast<int>(sum)) / static_cast<float>(TotalStored());
}

// A stored -1 looks the same as the empty answer; IsEmpty() tells them apart.
int MathUtils::BufferInt::GetLast() const {
  if (IsEmpty()) return -1;
  return m_array[static_cast<size_t>(StoredSlots() - 1)];
}

bool MathUtils::BufferInt::Contains(int queryValue) const {
  if (IsEmpty()) return false;
  const int slots = StoredSlots();
  for (int i = 0; i < slots; ++i) {
    if (m_array[static_cast<size_t>(i)] == queryValue) return true;
  }
  return false;
}

std::string MathUtils::BufferInt::ToString() const {
  if (IsEmpty()) return "IntBuffer: [empty]";
  std::string text = "IntBuffer: [" + std::to_string(m_array[0]);
  for (size_t i = 1; i < m_array.size(); ++i) text += ", " + std::to_string(m_array[i]);
  return text + "]";
}
