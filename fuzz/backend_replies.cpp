// The compliance back end is far away and may answer anything. Every reply the kit reads must give a
// record or nothing.
#include <cstdint>
#include <string_view>

#include "compliance/records.h"

using namespace compliance;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  (void)FromJson<AntiSettingResponse>(reply);
  (void)FromJson<HolidayData>(reply);
  (void)FromJson<RealNameResult>(reply);
  if (auto plate = FromJson<ResponseData>(reply)) (void)FromJson<PlateNumberData>(plate->data.copyrightMsg);
  (void)FromJson<PlateNumberData>(reply);
  return 0;
}
