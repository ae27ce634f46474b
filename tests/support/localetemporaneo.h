#pragma once

#include <clocale>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace quorvin::prova {

// Sets the C locale as a Qt program does at start, and puts the previous one
// back at the end of the scope.
class LocaleTemporaneo {
public:
    explicit LocaleTemporaneo(const char* nome)
        : prima(std::setlocale(LC_ALL, nullptr))
        , attivo_(std::setlocale(LC_ALL, nome) != nullptr)
    {
    }
    ~LocaleTemporaneo()
    {
        std::setlocale(LC_ALL, prima.c_str());
    }
    LocaleTemporaneo(const LocaleTemporaneo&) = delete;
    LocaleTemporaneo& operator=(const LocaleTemporaneo&) = delete;

    // False when the locale is not generated on this machine.
    bool attivo() const
    {
        return attivo_;
    }

private:
    std::string prima;
    bool attivo_;
};

// A test under Italian settings, with the C locale a Qt program then sets;
// skipped on WASI, which has the C locale only.
class SottoLocaleItaliano : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef __wasi__
        GTEST_SKIP() << "WASI has the C locale only";
#endif
        italiano.emplace("it_IT.UTF-8");
        ASSERT_TRUE(italiano->attivo()) << "it_IT.UTF-8 is not generated: run scripts/install-deps";
    }

private:
    std::optional<LocaleTemporaneo> italiano;
};

} // namespace quorvin::prova
