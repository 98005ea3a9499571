"""The sample's world map: its geography, the tile types that dress it, and their art."""
