// Partivo: fugacity-based environmental equilibrium partitioning of one chemical over a model environment.
#include <cstdio>

int main()
{
    std::puts("Partivo: the windows are not built yet.");
    return 0;
}
