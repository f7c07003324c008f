// The receiving fixture of the receiving tests, for the receiving screens shown here.
#include "../receiving/support/RecepcaoFixture.cpp"
