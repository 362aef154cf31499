#pragma once
// Opens web and mail addresses with the system's opener. The address is handed over as one argument,
// never through a shell.
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    // False (logged) when the address is refused or the opener could not start.
    virtual bool Open(const std::string& address) = 0;
    // Only these kinds of address are opened; a leading '-' could pass for an option of the opener.
    static bool IsOpenable(const std::string& address);
};

// Runs "xdg-open <address>" without waiting for it (in a browser: opens it in a new tab).
class SystemAddressOpener : public AddressOpener {
public:
    explicit SystemAddressOpener(std::string program = "xdg-open") : program(std::move(program)) {}
    bool Open(const std::string& address) override;

private:
    std::string program;  // another opener for tests: it gets the address as its one argument
};

// Keeps what it was asked to open, for tests.
class RecordingAddressOpener : public AddressOpener {
public:
    std::vector<std::string> opened;
    bool Open(const std::string& address) override;
};

}  // namespace velmora
