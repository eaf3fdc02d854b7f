/*
 * Keeps one process-wide set of country conventions, which a scoped object swaps for its own and
 * restores when it ends.
 */
#include "host/system/country.hpp"

#include <utility>

namespace qel::host {
namespace {

CountryInfo& Country()
{
    static CountryInfo country;
    return country;
}

} // namespace

// The reference stays valid, but what it shows changes with each swap.
const CountryInfo& CurrentCountry()
{
    return Country();
}

FixedCountry::FixedCountry(CountryInfo country) : outer(std::exchange(Country(), std::move(country))) {}

FixedCountry::~FixedCountry()
{
    Country() = std::move(outer);
}

} // namespace qel::host
