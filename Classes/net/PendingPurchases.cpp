/*
 * Keeps the open purchases as one JSON object of product id to count in Preferences. Nothing is
 * cached: each call loads the whole record, and add and take write it back before they return.
 */
#include "net/PendingPurchases.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/files/BoundedJson.h"
#include "frame/JsonHelper.h"
#include "frame/Preferences.h"

namespace {
constexpr const char* TAG = "IAPManager";
}  // namespace

PendingPurchases::Counts PendingPurchases::load() {
    Counts counts;
    const std::string text = Preferences::getInstance()->getStringForKey(KEY, "");
    if (text.empty()) return counts;
    const JsonNode root = engine::parseBoundedJson<JsonNode>(text);
    if (!root.is_object()) {
        engine::log(TAG, "the record of open purchases is unreadable; it is started afresh");
        return counts;
    }
    // Entries that are not whole numbers from 1 to INT_MAX are skipped one by one, so 0, -2 or 1.5
    // loses only its own product.
    for (const auto& [productId, value] : root.items())
        if (value.is_number_integer() && value.get<long long>() > 0 && value.get<long long>() <= INT_MAX)
            counts[productId] = value.get<int>();
    return counts;
}

void PendingPurchases::save(const Counts& counts) {
    JsonNode root = JsonNode::object();
    for (const auto& [productId, count] : counts)
        if (count > 0) root[productId] = count;
    Preferences::getInstance()->setStringForKey(KEY, root.dump());
}

void PendingPurchases::add(const std::string& productId) {
    Counts counts = load();
    int& count = counts[productId];
    // Stays at INT_MAX instead of overflowing.
    if (count < INT_MAX) ++count;
    save(counts);
}

bool PendingPurchases::take(const std::string& productId) {
    Counts counts = load();
    auto it = counts.find(productId);
    if (it == counts.end()) return false;
    // Loaded counts are at least 1, so the decrement cannot go below zero: 2 becomes 1 and stays,
    // 1 becomes 0 and the entry goes.
    if (--it->second == 0) counts.erase(it);
    save(counts);
    return true;
}

int PendingPurchases::count(const std::string& productId) {
    const Counts counts = load();
    auto it = counts.find(productId);
    return it == counts.end() ? 0 : it->second;
}
