// Seeded random rationals of up to about 1,000 digits, checked against GMP's mpq/mpz.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "RationalTestSupport.h"
#include "base/Culture.h"

namespace {

using namespace RationalTest;

// Owns one GMP integer. Copying is deleted because a member-wise copy would share the limbs and
// clear them twice.
class Mpz {
public:
    Mpz() { mpz_init(value_); }
    explicit Mpz(const std::string& decimal) { mpz_init_set_str(value_, decimal.c_str(), 10); }
    ~Mpz() { mpz_clear(value_); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }
    std::string ToString() const {
        // Given a null buffer, GMP allocates the string itself, with malloc unless other memory
        // functions are installed, so free is the matching deleter.
        std::unique_ptr<char, void (*)(void*)> text(mpz_get_str(nullptr, 10, value_), free);
        return text.get();
    }

private:
    mpz_t value_;
};

class Mpq {
public:
    // The denominator must not be zero, because canonicalising divides by the common factor and
    // needs a valid fraction.
    Mpq(const std::string& numerator, const std::string& denominator) {
        mpq_init(value_);
        // Temporaries are enough here, since mpq_set_num and mpq_set_den copy the integers.
        const Mpz n(numerator), d(denominator);
        mpq_set_num(value_, n.get());
        mpq_set_den(value_, d.get());
        // GMP's rational arithmetic and mpq_cmp expect canonical operands, so this has to come
        // before any use of the value.
        mpq_canonicalize(value_);
    }
    Mpq() { mpq_init(value_); }
    ~Mpq() { mpq_clear(value_); }
    Mpq(const Mpq&) = delete;
    Mpq& operator=(const Mpq&) = delete;
    mpq_ptr get() { return value_; }
    mpq_srcptr get() const { return value_; }
    std::string Text() const {
        std::unique_ptr<char, void (*)(void*)> text(mpq_get_str(nullptr, 10, value_), free);
        return text.get();
    }

private:
    mpq_t value_;
};

// "n/d" in GMP's canonical form (positive denominator, "/1" omitted) of a reduced rational.
std::string CanonicalText(const BigRational& value) {
    // BigRational may keep a sign in the denominator, GMP does not. Negating both parts turns 3 /
    // -2 into -3/2 without changing the value.
    const bool flip = value.Denominator().IsNegative();
    const BigInteger n = flip ? -value.Numerator() : value.Numerator();
    const BigInteger d = flip ? -value.Denominator() : value.Denominator();
    return d == BigInteger(1) ? n.ToString() : n.ToString() + "/" + d.ToString();
}

// Draws operands from one seeded generator, so the order of the calls determines every value that
// follows.
class RandomOperands {
public:
    explicit RandomOperands(std::uint64_t seed) : random_(seed) {}

    std::string Integer(bool allowZero) {
        const int length = std::uniform_int_distribution<int>(1, 1000)(random_);
        std::string text;
        if (random_() % 2 == 0) text += '-';
        // The leading digit is 1 to 9, so the text has no leading zeros and is nonzero whenever
        // zero is not allowed.
        text += static_cast<char>('1' + random_() % 9);
        for (int i = 1; i < length; ++i) text += static_cast<char>('0' + random_() % 10);
        // Tested after the digits are drawn; about one numerator in sixteen becomes a plain 0,
        // without a sign.
        if (allowZero && random_() % 16 == 0) return "0";
        return text;
    }
    // Shares a factor now and then so that reduction has work to do.
    std::pair<std::string, std::string> Fraction() {
        // Only the numerator may be zero.
        std::string n = Integer(true), d = Integer(false);
        if (random_() % 3 == 0) {
            // The common factor can be negative, which flips both signs and keeps the value. Parts
            // scaled this way can reach 2,000 digits.
            const Mpz common(Integer(false)), nz(n), dz(d);
            Mpz nn, dd;
            mpz_mul(nn.get(), nz.get(), common.get());
            mpz_mul(dd.get(), dz.get(), common.get());
            n = nn.ToString();
            d = dd.ToString();
        }
        return {n, d};
    }
    unsigned Places() { return static_cast<unsigned>(random_() % 40); }

private:
    std::mt19937_64 random_;
};

BigRational FromText(const std::pair<std::string, std::string>& parts) {
    return BigRational(BigInteger::Parse(parts.first), BigInteger::Parse(parts.second));
}

// The truncated decimal text of n/d with `places` digits, from GMP integers.
std::string GmpDecimal(const std::string& numerator, const std::string& denominator, unsigned places) {
    Mpz n(numerator), d(denominator), scaled;
    mpz_ui_pow_ui(scaled.get(), 10, places);
    mpz_mul(scaled.get(), scaled.get(), n.get());
    // Dividing n · 10^places by d cuts toward zero, as the decimal text must.
    mpz_tdiv_q(scaled.get(), scaled.get(), d.get());
    // The sign is read after the division, so -1/1000 with two places becomes 0.00 without a
    // minus.
    const bool negative = mpz_sgn(scaled.get()) < 0;
    mpz_abs(scaled.get(), scaled.get());
    std::string digits = scaled.ToString();
    if (places == 0) return (negative ? "-" : "") + digits;
    // Restores zeros lost behind the point: 1/20 with three places gives 50, padded to 050 and
    // printed as 0.050.
    if (digits.size() < places) digits.insert(0, places - digits.size(), '0');
    const std::size_t integerLength = digits.size() - places;
    return (negative ? "-" : "") + (integerLength ? digits.substr(0, integerLength) : "0") + "." +
           digits.substr(integerLength);
}

TEST(BigRationalGmpDifferential, ArithmeticComparisonAndDecimalTextAgree) {
    RandomOperands random(20240611);
    const Base::Culture& invariant = Base::Culture::Invariant();
    for (int round = 0; round < 150; ++round) {
        const auto xParts = random.Fraction();
        const auto yParts = random.Fraction();
        const BigRational x = FromText(xParts), y = FromText(yParts);
        const Mpq gx(xParts.first, xParts.second), gy(yParts.first, yParts.second);
        SCOPED_TRACE("x = " + x.ToString() + ", y = " + y.ToString());

        Mpq sum, difference, product, quotient;
        mpq_add(sum.get(), gx.get(), gy.get());
        mpq_sub(difference.get(), gx.get(), gy.get());
        mpq_mul(product.get(), gx.get(), gy.get());
        EXPECT_EQ(CanonicalText(BigRational::Add(x, y, true)), sum.Text());
        EXPECT_EQ(CanonicalText(BigRational::Subtract(x, y, true)), difference.Text());
        EXPECT_EQ(CanonicalText(BigRational::Multiply(x, y, true)), product.Text());
        // GMP treats division by a zero rational as a fatal error, so that case checks only for
        // NaN on the BigRational side.
        if (mpq_sgn(gy.get()) != 0) {
            mpq_div(quotient.get(), gx.get(), gy.get());
            EXPECT_EQ(CanonicalText(BigRational::Divide(x, y, true)), quotient.Text());
        } else {
            EXPECT_TRUE(BigRational::Divide(x, y, true).IsNan());
        }

        const int order = mpq_cmp(gx.get(), gy.get());
        EXPECT_EQ(x < y, order < 0);
        EXPECT_EQ(x > y, order > 0);
        EXPECT_EQ(x <= y, order <= 0);
        EXPECT_EQ(x >= y, order >= 0);
        EXPECT_EQ(x == y, order == 0);
        // mpq_cmp promises only the sign of its result, so it is brought to -1, 0 or 1 first.
        EXPECT_EQ(x.CompareTo(y), order < 0 ? -1 : order > 0 ? 1 : 0);
        EXPECT_TRUE(x == BigRational::Simplify(x));

        const unsigned places = random.Places();
        EXPECT_EQ(x.ToDecimalString(places, invariant), GmpDecimal(xParts.first, xParts.second, places));
    }
}

TEST(BigRationalGmpDifferential, RemainderAgreesWithTruncatedIntegerRemainder) {
    RandomOperands random(77);
    for (int round = 0; round < 100; ++round) {
        const auto xParts = random.Fraction();
        const auto yParts = random.Fraction();
        const Mpz a(xParts.first), b(xParts.second), c(yParts.first), d(yParts.second);
        // b is never zero, so b·c can vanish only through c, and GMP cannot divide by that.
        if (mpz_sgn(c.get()) == 0) continue;
        Mpz ad, bc, remainder, bd;
        mpz_mul(ad.get(), a.get(), d.get());
        mpz_mul(bc.get(), b.get(), c.get());
        // For a/b % c/d the numerator is a·d rem b·c, with the sign of a·d, over b·d. Both parts
        // are compared exactly because the operator does not reduce.
        mpz_tdiv_r(remainder.get(), ad.get(), bc.get());
        mpz_mul(bd.get(), b.get(), d.get());
        const BigRational result = FromText(xParts) % FromText(yParts);
        EXPECT_EQ(result.Numerator().ToString(), remainder.ToString());
        EXPECT_EQ(result.Denominator().ToString(), bd.ToString());
    }
}

// Operands already in lowest terms take a shortcut; it must leave exactly the parts and signs that
// reducing the operator's result leaves.
TEST(BigRationalGmpDifferential, ReducedOperandsGiveTheSameRepresentationAsReducingTheResult) {
    RandomOperands random(4242);
    for (int round = 0; round < 100; ++round) {
        const BigRational x = BigRational::Simplify(FromText(random.Fraction()));
        const BigRational y = BigRational::Simplify(FromText(random.Fraction()));
        // Built from the parts and not by copying x and y, so that these values have the same
        // digits but do not come out of Simplify.
        const BigRational xCopy(x.Numerator(), x.Denominator()), yCopy(y.Numerator(), y.Denominator());
        SCOPED_TRACE("x = " + x.ToString() + ", y = " + y.ToString());
        EXPECT_EQ(BigRational::Add(x, y, true).ToString(), BigRational::Add(xCopy, yCopy, true).ToString());
        EXPECT_EQ(BigRational::Subtract(x, y, true).ToString(), BigRational::Subtract(xCopy, yCopy, true).ToString());
        EXPECT_EQ(BigRational::Multiply(x, y, true).ToString(), BigRational::Multiply(xCopy, yCopy, true).ToString());
        // A zero y is not skipped; both sides must then print NaN.
        EXPECT_EQ(BigRational::Divide(x, y, true).ToString(), BigRational::Divide(xCopy, yCopy, true).ToString());
        // Using x twice gives equal denominators, the case with the largest common factor between
        // them.
        EXPECT_EQ(BigRational::Add(x, x, true).ToString(), BigRational::Add(xCopy, xCopy, true).ToString());
        EXPECT_EQ(BigRational::Subtract(x, x, true).ToString(), "0 / 1");
    }
}

}  // namespace
