#pragma once

#include <clocale>
#include <string>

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

} // namespace quorvin::prova
