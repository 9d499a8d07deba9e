/*
 * Checks that two objects with equal fields still compare as different, because equality and hash
 * follow the object itself.
 */
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "frame/Object.h"

namespace {

class Zombie : public Object {
public:
    explicit Zombie(int hp) : m_hp(hp) {}
    int m_hp;
};

TEST(ObjectTest, IdentityIsTheOnlyEquality) {
    auto a = engine::RefPtr<Zombie>::adopt(new Zombie(100));
    auto b = engine::RefPtr<Zombie>::adopt(new Zombie(100));
    EXPECT_FALSE(a->equals(*b));  // equal fields, distinct objects
    EXPECT_FALSE(*a == *b);
    EXPECT_TRUE(*a == *a);
    EXPECT_NE(a->hashCode(), b->hashCode());
    // The hash is the address, so two objects alive together cannot share one.
    EXPECT_EQ(a->hashCode(), reinterpret_cast<std::intptr_t>(a.get()));
    EXPECT_EQ(a->toString(), "Object");
}

}  // namespace
