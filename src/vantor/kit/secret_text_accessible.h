#pragma once

// Fields whose text is secret (a password, a parent code) show up on the accessibility bus as
// password fields with their name and no text: Qt Quick would hand their clear text to any
// program on the bus. A field declares itself with a QML property "secretText" set to true.
// Call once the application object exists; it takes effect for every item queried afterwards.
void installSecretTextAccessibility();
