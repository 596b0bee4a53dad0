#pragma once

#include "home_fixture.h"
#include "quick_test_setup.h"

#include <memory>

// A Qt Quick test over the home view services, with a Driver made from them.
template <class Driver> class HomeViewSetup : public QuickTestSetup {
protected:
    QObject *start() override {
        m_fixture = std::make_unique<HomeViewFixture>();
        m_driver = std::make_unique<Driver>(*m_fixture);
        return m_driver.get();
    }
    void stop() override {
        m_driver.reset();
        m_fixture.reset();
    }

private:
    std::unique_ptr<HomeViewFixture> m_fixture;
    std::unique_ptr<Driver> m_driver;
};
