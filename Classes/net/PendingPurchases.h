#pragma once

#include <map>
#include <string>

// The store purchases started and not yet answered, counted per product id and kept in the
// preference store, so that a purchase the store completes after a restart is still known. Each
// start allows one completion or cancellation of that product; a result that finds no open
// purchase of its product is a repeated or unasked one. Rendering thread only.
class PendingPurchases {
public:
    static constexpr const char* KEY = "prefs_key_pending_purchases";

    // One more open purchase of the product.
    static void add(const std::string& productId);
    // Closes one open purchase of the product; false when there is none.
    static bool take(const std::string& productId);
    static int count(const std::string& productId);

private:
    using Counts = std::map<std::string, int>;
    static Counts load();
    static void save(const Counts& counts);
};
