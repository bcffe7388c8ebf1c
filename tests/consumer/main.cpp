// Parses two big integers, multiplies them and prints the product with << and with fmt.
#include <fmt/format.h>

#include <iostream>

#include "numerics/BigInteger.h"

int main() {
    using Mervane::Numerics::BigInteger;
    const BigInteger a = BigInteger::Parse("123456789012345678901234567890");
    const BigInteger b = BigInteger::Parse("-987654321098765432109876543210");
    const BigInteger product = a * b;
    std::cout << product << '\n';
    fmt::print("{}\n", product);
    return 0;
}
