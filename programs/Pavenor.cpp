/*
 * Starts the player with the kPavenor content and returns runPlayer's result as the exit code.
 */
#include "Catalogue.h"
#include "Player.h"

int main(int argc, char **argv) { return vornika::runPlayer(argc, argv, vornika::kPavenor); }
