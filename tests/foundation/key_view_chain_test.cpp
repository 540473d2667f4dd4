// The Tab order that settings panels build over their fields.
#include "foundation/key_view_chain.h"

#include <gtest/gtest.h>

#include "host/kit/view.h"

namespace {

TEST(ImpostaOrdineDiEditazione, FirstFieldRepeatedLastMakesTabCycle) {
  kit::View a;
  kit::View b;
  ImpostaOrdineDiEditazione({&a, &b, &a});
  EXPECT_EQ(a.nextKeyView(), &b);
  EXPECT_EQ(b.nextKeyView(), &a);
}

TEST(ImpostaOrdineDiEditazione, TheLastControlGetsNoSuccessor) {
  kit::View a;
  kit::View b;
  kit::View c;
  ImpostaOrdineDiEditazione({&a, &b, &c});
  EXPECT_EQ(a.nextKeyView(), &b);
  EXPECT_EQ(b.nextKeyView(), &c);
  EXPECT_EQ(c.nextKeyView(), nullptr);
}

TEST(ImpostaOrdineDiEditazione, OneControlLinksNothing) {
  kit::View a;
  kit::View other;
  a.setNextKeyView(&other);
  ImpostaOrdineDiEditazione({&a});
  EXPECT_EQ(a.nextKeyView(), &other);
  ImpostaOrdineDiEditazione({});
}

// Regression: a missing outlet in a panel's list must not be dereferenced.
TEST(ImpostaOrdineDiEditazione, ANullControlBreaksTheChainThere) {
  kit::View a;
  kit::View c;
  ImpostaOrdineDiEditazione({&a, nullptr, &c});
  EXPECT_EQ(a.nextKeyView(), nullptr);
  EXPECT_EQ(c.nextKeyView(), nullptr);
}

}  // namespace
