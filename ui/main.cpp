/*
 * Hands the command line to quorvin::avvia and returns its result.
 */
#include "avvia.h"

int main(int argc, char* argv[])
{
    return quorvin::avvia(argc, argv);
}
