// sim runner: see Sim.h
