/*
 * Starts the player with the kWendalo content and returns runPlayer's result as the exit code.
 */
#include "Player.h"
#include "SurahContent.h"

int main(int argc, char **argv) { return vornika::runPlayer(argc, argv, vornika::kWendalo); }
