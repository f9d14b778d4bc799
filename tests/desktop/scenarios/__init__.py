"""The groups of desktop scenarios, one module a group: importing a module registers its
scenarios (kit.scenario, kit.table)."""
