# Written by tools/art/gen_art.py: every SVG under assets/ and the size the game draws it
# at (width, height; 0 follows the picture's proportions). Run the generator after adding
# or removing an SVG.

paintbook_art(enemies/caramel_bomb.svg 0 48)
paintbook_art(environment/ceramic_shard.svg 10 0 TINT 0.55,0.7,0.95)
paintbook_art(environment/silver_mirror.svg 0 108)
paintbook_art(environment/slime_blob.svg 22 0 TINT 1,0.3,0.32)
paintbook_art(environment/teacup.svg 0 54)
paintbook_art(environment/vine_fire.svg 18 20)
paintbook_art(environment/vine_leaf.svg 12 14 TINT 0.36,0.72,0.3)
paintbook_art(environment/vine_segment.svg 32 24 TINT 0.24,0.62,0.26)
paintbook_art(environment/void_hole.svg 100 100)
paintbook_art(environment/white_rose.svg 52 52 TINT 0.85,0.55,0.6)
paintbook_art(environment/wind_vent_flow.svg 58 3 TINT 0.4,0.38,0.48)
paintbook_art(environment/wind_vent_grill.svg 40 14 TINT 0.92,0.92,0.94)
paintbook_art(items/paint_bottle_blue.svg 0 26)
paintbook_art(items/paint_bottle_red.svg 0 26)
paintbook_art(items/paint_bottle_yellow.svg 0 26)
paintbook_art(items/relic_drop.svg 0 32 TINT 0.9,0.68,0.1)
paintbook_art(player/roduv_hurt.svg 0 97.27 TINT 1,0.28,0.22)
paintbook_art(player/roduv_idle.svg 0 97.27)
paintbook_art(player/roduv_throw.svg 0 97.27)
paintbook_art(player/roduv_walk.svg 0 97.27)
