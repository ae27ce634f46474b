/*
 * Tests an unsigned integer wider than 64 bits that is multiplied in place by 64-bit factors and
 * by powers of five and two, compared with <=>, and divided by a power of two. A large value is
 * mostly built along two routes, or set beside one of known size, so that the operations check one
 * another. The last test covers the split of a double into a whole significand and a binary
 * exponent.
 */
#include "interogrande.h"

#include <cfloat>
#include <compare>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

using quorvin::InteroGrande;

// Gives fattore · base^esponente through per alone, so the power methods can be held against plain
// multiplication; an esponente of 0 leaves fattore.
InteroGrande potenza(std::uint64_t base, int esponente, std::uint64_t fattore = 1)
{
    InteroGrande n(fattore);
    for (int i = 0; i < esponente; ++i) {
        n.per(base);
    }
    return n;
}

TEST(InteroGrande, MoltiplicaSenzaPerdereRiporti)
{
    // (2^64 - 1)² by the full factor, and by the halves of 2^64 - 1 = (2^32 - 1)(2^32 + 1).
    InteroGrande quadrato(UINT64_MAX);
    quadrato.per(UINT64_MAX);
    InteroGrande meta(0xffffffff);
    for (const std::uint64_t f : {std::uint64_t{0x100000001}, std::uint64_t{0xffffffff}, std::uint64_t{0x100000001}}) {
        meta.per(f);
    }
    EXPECT_EQ(quadrato <=> meta, std::strong_ordering::equal);
    InteroGrande due128(1);
    due128.perpotenzadidue(128);
    EXPECT_EQ(quadrato <=> due128, std::strong_ordering::less);

    // 10^27 as 5^27 · 2^27 and as 10^9 three times.
    InteroGrande dieci27(1);
    dieci27.perpotenzadicinque(27);
    dieci27.perpotenzadidue(27);
    EXPECT_EQ(dieci27 <=> potenza(1000000000, 3), std::strong_ordering::equal);
    EXPECT_EQ(potenza(1000000000, 3, 2) <=> dieci27, std::strong_ordering::greater);
}

TEST(InteroGrande, SpostaAttraversoLeParole)
{
    // The shifts fall on both sides of the 32-bit and 64-bit boundaries, with 0 for no shift at
    // all.
    for (const int k : {0, 1, 31, 32, 33, 63, 64, 65, 100, 1000}) {
        SCOPED_TRACE(k);
        InteroGrande n(3);
        n.perpotenzadidue(k);
        EXPECT_EQ(n <=> potenza(2, k, 3), std::strong_ordering::equal);
        EXPECT_EQ(n.divisopotenzadidue(k), 3U);
        // One place fewer gives 3 · 2^k / 2^(k-1) = 6; at k = 0 the shift stays 0 and so does the
        // quotient 3.
        EXPECT_EQ(n.divisopotenzadidue(k > 0 ? k - 1 : 0), k > 0 ? 6U : 3U);
    }
}

TEST(InteroGrande, ConfrontaGrandezzeLontane)
{
    // 2^100 = 1.267...e30.
    InteroGrande due100(1);
    due100.perpotenzadidue(100);
    InteroGrande dieci30(1);
    dieci30.perpotenzadicinque(30);
    dieci30.perpotenzadidue(30);
    EXPECT_EQ(due100 <=> dieci30, std::strong_ordering::greater);
    InteroGrande due99(1);
    due99.perpotenzadidue(99);
    EXPECT_EQ(due99 <=> dieci30, std::strong_ordering::less);

    // The largest side an exact comparison makes: a significand squared times
    // 5^620, against a product times 2^1528; built in either order alike.
    constexpr std::uint64_t m = (std::uint64_t{1} << 53) - 1;
    InteroGrande a(m);
    a.per(m);
    a.perpotenzadicinque(620);
    InteroGrande b(1);
    b.perpotenzadicinque(620);
    b.per(m);
    b.per(m);
    EXPECT_EQ(a <=> b, std::strong_ordering::equal);
    InteroGrande c(976000);
    c.perpotenzadidue(1528);
    // a is about 2^1545.6 and c about 2^1547.9, so they differ by little more than two bits.
    EXPECT_EQ(a <=> c, std::strong_ordering::less);
}

// The smallest subnormal is 4.9406564584124654e-324: 10^329 of it, 5^329 / 2^745,
// has the integer part 494065; (2^18 - 1) of them 129515850597.
TEST(InteroGrande, DividePerUnaPotenzaDiDue)
{
    InteroGrande n(1);
    n.perpotenzadicinque(329);
    // The quotient is cut, not rounded: 494065.64... gives 494065.
    EXPECT_EQ(n.divisopotenzadidue(745), 494065U);
    // The division has left n whole, so the product goes on from 5^329 with its fraction intact.
    n.per((1U << 18) - 1);
    EXPECT_EQ(n.divisopotenzadidue(745), 129515850597U);
}

TEST(Binario, DaIlSignificandoEdEsponenteEsatti)
{
    struct Scomposto {
        double x;
        std::uint64_t significando;
        int esponente;
    };
    // The sign is dropped: -3.5 gives 7 · 2^50 · 2^-51 = 3.5. Normal values fill 53 bits;
    // subnormals keep DBL_MIN's exponent, -1074, with a smaller significand.
    const Scomposto casi[] = {
        {1.0, std::uint64_t{1} << 52, -52},
        {-3.5, std::uint64_t{7} << 50, -51},
        {DBL_MAX, (std::uint64_t{1} << 53) - 1, 971},
        {DBL_MIN, std::uint64_t{1} << 52, -1074},
        {std::numeric_limits<double>::denorm_min(), 1, -1074},
        {DBL_MIN - std::numeric_limits<double>::denorm_min(), (std::uint64_t{1} << 52) - 1, -1074},
    };
    for (const Scomposto& c : casi) {
        SCOPED_TRACE(c.x);
        const quorvin::Binario b = quorvin::binario(c.x);
        EXPECT_EQ(b.significando, c.significando);
        EXPECT_EQ(b.esponente, c.esponente);
    }
}

} // namespace
