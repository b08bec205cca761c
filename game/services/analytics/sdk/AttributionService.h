#pragma once
// The install-attribution service, kept locally: events with text values in
// analytics/attribution.jsonl.
#include <string>
#include <utility>
#include <vector>

namespace Plenko::Analytics {

using TextValues = std::vector<std::pair<std::string, std::string>>;

class AttributionService {
public:
    static void TrackEvent(const std::string& name, const TextValues& values);
};

}  // namespace Plenko::Analytics
