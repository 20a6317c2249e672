/*
 * Converts between slider values and pixel positions and applies keyboard moves, widening or
 * saturating arithmetic so that out-of-range input cannot overflow. sliderValueAt maps a pointer
 * to a value through roundHalfUp, clampValue and snapToStep in that order; sliderThumbCentre goes
 * back through thumbTravel and truncToInt.
 */
#include "toolkit/slider_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "toolkit/events.h"

namespace velt {

int32_t truncToInt(double value) {
  if (std::isnan(value)) return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  if (value <= lo) return std::numeric_limits<int32_t>::min();
  if (value >= hi) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

std::optional<int64_t> roundHalfUp(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Beyond this every float is an integer already, and int64 still holds it.
  constexpr float limit = 4.0e18f;
  if (value > limit) value = limit;
  if (value < -limit) value = -limit;
  // The limit keeps this cast inside int64. Example: 2.5 gives whole 2 and fraction 0.5, so 3.
  auto whole = static_cast<int64_t>(value);
  return value - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
}

int64_t clampValue(int64_t value, int32_t min, int32_t max) {
  if (value > max) value = max;
  if (value < min) value = min;
  return value;
}

int32_t snapToStep(int32_t value, int32_t step) {
  if (step < 1) return value;
  int64_t rest = value % step;  // sign of the value
  // Example with step 100: 250 leaves 50, not above 50, so 200; 251 becomes 300. Negative values
  // snap towards zero: -301 with step 200 leaves -101, giving -200.
  int64_t snapped = int64_t{value} - rest + (rest > step / 2 ? step : 0);
  // Near the top, 2147483647 with step 1000 would become 2147484000, so the multiple below,
  // 2147483000, is taken.
  if (snapped > std::numeric_limits<int32_t>::max()) snapped -= step;
  return static_cast<int32_t>(snapped);
}

std::optional<int32_t> sliderValueAt(double x, double offset, int thumbWidth, double width,
                                     int32_t min, int32_t max, int32_t step) {
  float span = static_cast<float>(int64_t{max} - min);
  float travel = static_cast<float>(width - thumbWidth);
  // thumbWidth / 2 is integer division. Example: x 60, offset 0, thumb 20, width 220, range 0 to
  // 100: along 50, travel 200, value 25.
  float along = static_cast<float>(x - (thumbWidth / 2 + offset));
  float v = static_cast<float>(min) + span * along / travel;
  std::optional<int64_t> rounded = roundHalfUp(v);
  // A travel of zero makes v infinite or NaN, which roundHalfUp turns into none.
  if (!rounded) return std::nullopt;
  return snapToStep(static_cast<int32_t>(clampValue(*rounded, min, max)), step);
}

std::optional<int32_t> sliderKeyValue(uint16_t keyCode, int32_t value, int32_t min, int32_t max,
                                      int32_t step) {
  const int64_t unit = std::max<int32_t>(step, 1);
  // A tenth of the range rounded down to whole units: range 1000 with step 30 gives 100, then 90.
  const int64_t page = std::max<int64_t>(unit, (int64_t{max} - min) / 10 / unit * unit);
  int64_t to = value;
  switch (keyCode) {
    case keys::kLeft:
    case keys::kDown:
      to -= unit;
      break;
    case keys::kRight:
    case keys::kUp:
      to += unit;
      break;
    case keys::kPageDown:
      to -= page;
      break;
    case keys::kPageUp:
      to += page;
      break;
    case keys::kHome:
      return min;
    case keys::kEnd:
      return max;
    default:
      return std::nullopt;
  }
  to = clampValue(to, min, max);
  // Snapping can leave the range, hence the second clamp: max 350 with step 200 snaps 350 to 400,
  // which is brought back to 350.
  return static_cast<int32_t>(clampValue(snapToStep(static_cast<int32_t>(to), step), min, max));
}

int32_t thumbTravel(int32_t value, double travel, int32_t min, int32_t max) {
  if (max == min) return 0;
  float share = static_cast<float>(int64_t{value} - min) / static_cast<float>(int64_t{max} - min);
  return truncToInt(share * static_cast<float>(travel));
}

int32_t sliderThumbCentre(int32_t value, int thumbWidth, double width, int32_t min, int32_t max) {
  return truncToInt(thumbWidth / 2 +
                    static_cast<double>(thumbTravel(value, width - thumbWidth, min, max)));
}

}  // namespace velt
